#pragma once

#include "simulator/web/WebMessage.h"

namespace sim {

/// Takes uploaded pictures and serves them under their names.
class PictureService
{
public:
    /// An upload must prove that it knows this text.
    QString uploadPrefix = "simulator0";
    QMap<QString, QByteArray> files;

    /// `path` is relative to the picture folder.
    WebResponse answer(const QString &path, const WebRequest &request);

private:
    /// The reason why the upload is refused; empty when the picture was stored.
    QString store(const WebRequest &request);
};

} // namespace sim
