#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

/// An element of an XML document. Copies are handles to the same element and keep the document
/// alive. A null element answers every query with nothing, so queries can be chained.
class XmlElement
{
public:
    XmlElement() = default;

    /// The root of a UTF-8 document. Null, with the reason in `error`, unless it is well-formed and has
    /// exactly one root. Entities are never fetched or expanded beyond the predefined ones.
    static XmlElement parse(const QByteArray &document, QString *error = nullptr);

    /// The root of a new document.
    static XmlElement create(const char *name);

    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const XmlElement &other) const { return m_node == other.m_node; }

    QString name() const;

    /// The element's own text, without white space around it.
    QString text() const;

    /// Empty when there is no such attribute.
    QString attribute(const char *name) const;
    QList<std::pair<QString, QString>> attributes() const;

    XmlElement child(const char *name) const;

    /// The child elements, or only those of that name.
    QList<XmlElement> children(const char *name = nullptr) const;

    /// The elements of that name at any depth below this one, in document order.
    QList<XmlElement> descendants(const char *name) const;

    // Characters that XML forbids are left out of what these write.
    XmlElement appendChild(const char *name, const QString &text = {});
    void setText(const QString &text);
    void setAttribute(const char *name, const QString &value);

    /// This element and all below it, as the root of a new document.
    XmlElement clone() const;

    enum class Layout { Compact, Indented };
    QString toString(Layout layout = Layout::Compact) const;

private:
    XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct *node);

    std::shared_ptr<pugi::xml_document> m_document;
    pugi::xml_node_struct *m_node = nullptr;
};
