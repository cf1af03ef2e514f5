#pragma once

#include "qkFramework/BusinessObjects/Connection.h"
#include "ui/models/FormField.h"
#include "ui/navigation/View.h"
#include "ui/views/settings/ImagePush.h"

/// The page of the `ImagePush`. It offers one by itself when the maker lists an image that is newer than
/// the gateway's firmware.
class FTPImageSync : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *host MEMBER m_host CONSTANT)
    Q_PROPERTY(FormField *port MEMBER m_port CONSTANT)
    Q_PROPERTY(FormField *username MEMBER m_username CONSTANT)
    Q_PROPERTY(FormField *password MEMBER m_password CONSTANT)
    Q_PROPERTY(FormField *remotePath MEMBER m_remotePath CONSTANT)
    Q_PROPERTY(QString imageAddress READ imageAddress NOTIFY changed)
    Q_PROPERTY(bool canConnect MEMBER m_canConnect NOTIFY changed)

public:
    explicit FTPImageSync(const std::optional<Connection> &connection = std::nullopt);

    static QString imageAddress() { return ImagePush::Instance().remoteFile(); }

    Q_INVOKABLE void startPush();

signals:
    void changed();

protected:
    void opened() override;

private:
    void requestImageList();
    void readImageList(const QByteArray &list);
    void applyLogin() const;
    void showStep(ImagePush::Step step);
    void toggleButtons(bool enabled = false);

    FormField *const m_host;
    FormField *const m_port;
    FormField *const m_username;
    FormField *const m_password;
    FormField *const m_remotePath;
    bool m_canConnect = false;
};
