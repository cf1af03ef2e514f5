#pragma once

#include <QStringList>

class XmlElement;

/// Which gateway firmware offers which protocol features.
class FeatureList
{
public:
    FeatureList() = default;
    explicit FeatureList(const XmlElement &document);

    /// True when the feature is listed for that firmware version or an older one, under a list of
    /// gateway types that has `type` anywhere in it, in any letter case.
    bool contains(const QString &feature, const QString &type, const QString &version) const;

    bool operator==(const FeatureList &) const = default;

private:
    struct Row
    {
        QString version;
        QString types;
        QStringList features;

        bool operator==(const Row &) const = default;
    };

    QList<Row> m_rows;
};
