/*
 * Flattens the nested document into rows, one for each server_type within a server_version, and
 * answers queries by scanning them.
 */
#include "shared/controllers/FeatureList.h"

#include "platform/Xml.h"
#include "utils/Version.h"

#include <algorithm>

FeatureList::FeatureList(const XmlElement &document)
{
    for (const XmlElement &version : document.children("server_version")) {
        for (const XmlElement &type : version.children("server_type")) {
            Row row{version.attribute("version"), type.attribute("type")};
            for (const XmlElement &feature : type.children("feature"))
                row.features.append(feature.attribute("name"));
            m_rows.append(row);
        }
    }
}

bool FeatureList::contains(const QString &feature, const QString &type, const QString &version) const
{
    return std::ranges::any_of(m_rows, [&](const Row &row) {
        // The feature must equal a whole entry, letter case included, whereas the type is sought
        // as a substring. A row for version 1.2 also serves 1.3, but not 1.1.
        return row.features.contains(feature) && row.types.contains(type, Qt::CaseInsensitive)
               && compareVersion(version, row.version) >= 0;
    });
}
