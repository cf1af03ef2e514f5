/*
 * Wraps pugixml so that callers deal in QString and in handles that own their share of the
 * document. parse, create and clone each start a document; the handles reached from its root share
 * it through m_document, so a node pointer stays valid while one of them lives. Text crosses into
 * pugixml as UTF-8 through writable and comes back through fromUtf8. Null nodes need few checks
 * here, because pugixml answers calls on them with null or empty results.
 */
#include "platform/Xml.h"

#include <pugixml.hpp>

#include <cstring>

namespace {

bool isElement(pugi::xml_node node, const char *name = nullptr)
{
    return node.type() == pugi::node_element && (!name || std::strcmp(node.name(), name) == 0);
}

bool isText(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Leaf by leaf, since pugixml frees a subtree by recursion and a peer may nest without end.
void removeChildren(pugi::xml_node element)
{
    // Goes down to the first leaf, removes it and carries on from its parent, not from the top. In
    // an element that holds b, which holds c, and then d, the order is c, b, d. The element itself
    // stays, since the loop ends once it has no child.
    for (pugi::xml_node node = element; element.first_child();) {
        while (node.first_child())
            node = node.first_child();
        const pugi::xml_node leaf = std::exchange(node, node.parent());
        node.remove_child(leaf);
    }
}

// UTF-8 for pugixml without the characters that XML 1.0 forbids: control characters below 0x20
// other than tab, line feed and carriage return, lone surrogates, U+FFFE and U+FFFF. Dropping
// U+0000 also matters because the result is passed on as a C string, which would end there.
QByteArray writable(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            kept.append(QStringView(text).sliced(i++, 2));
        else if (unit < 0x20 ? unit == u'\t' || unit == u'\n' || unit == u'\r'
                             : !QChar::isSurrogate(unit) && unit < 0xFFFE)
            kept.append(QChar(unit));
    }
    return kept.toUtf8();
}

// Collects the output, which pugixml may deliver in several chunks; hence the append.
struct ByteWriter : pugi::xml_writer
{
    void write(const void *data, size_t size) override
    {
        bytes.append(static_cast<const char *>(data), qsizetype(size));
    }
    QByteArray bytes;
};

} // namespace

// The node belongs to the document, so the two must come from the same tree.
XmlElement::XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct *node)
    : m_document(std::move(document))
    , m_node(node)
{}

XmlElement XmlElement::parse(const QByteArray &document, QString *error)
{
    // Writes to `error` on failure alone; after a success the caller's string is as it was.
    const auto fail = [error](const char *reason) {
        if (error)
            *error = QString::fromUtf8(reason);
        return XmlElement();
    };

    // As a fragment, so that text beside the root is kept and can be refused.
    auto parsed = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result =
        parsed->load_buffer(document.constData(), size_t(document.size()),
                            pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result)
        return fail(result.description());

    const pugi::xml_node root = parsed->first_child();
    // parse_default drops comments, the declaration and the doctype, so they don't count as
    // siblings. "<a/>x" is refused for the text after the root, and an empty document for its null
    // root.
    if (!isElement(root) || root.next_sibling())
        return fail("The document is not a single element");
    return {std::move(parsed), root.internal_object()};
}

XmlElement XmlElement::create(const char *name)
{
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_node root = document->append_child(name);
    return {std::move(document), root.internal_object()};
}

QString XmlElement::name() const
{
    return QString::fromUtf8(pugi::xml_node(m_node).name());
}

QString XmlElement::text() const
{
    // Joins the direct text and CDATA pieces and skips child elements: "<a> x<b>y</b>z </a>" gives
    // "xz". Trimming waits until the end so that white space between pieces survives.
    QString text;
    for (const pugi::xml_node node : pugi::xml_node(m_node)) {
        if (isText(node))
            text += QString::fromUtf8(node.value());
    }
    return text.trimmed();
}

QString XmlElement::attribute(const char *name) const
{
    return QString::fromUtf8(pugi::xml_node(m_node).attribute(name).value());
}

QList<std::pair<QString, QString>> XmlElement::attributes() const
{
    QList<std::pair<QString, QString>> found;
    for (const pugi::xml_attribute attribute : pugi::xml_node(m_node).attributes())
        found.emplace_back(QString::fromUtf8(attribute.name()), QString::fromUtf8(attribute.value()));
    return found;
}

XmlElement XmlElement::child(const char *name) const
{
    // Without a match the handle has a null node and tests false, though it still holds the
    // document.
    return {m_document, pugi::xml_node(m_node).child(name).internal_object()};
}

QList<XmlElement> XmlElement::children(const char *name) const
{
    QList<XmlElement> found;
    for (const pugi::xml_node node : pugi::xml_node(m_node)) {
        if (isElement(node, name))
            found.append({m_document, node.internal_object()});
    }
    return found;
}

QList<XmlElement> XmlElement::descendants(const char *name) const
{
    // find_node walks without recursion, however deep a peer nests its elements.
    QList<XmlElement> found;
    // find_node stops at the first node for which the predicate returns true, so returning false
    // makes it visit the whole subtree.
    pugi::xml_node(m_node).find_node([&](pugi::xml_node node) {
        if (isElement(node, name))
            found.append({m_document, node.internal_object()});
        return false;
    });
    return found;
}

XmlElement XmlElement::appendChild(const char *name, const QString &text)
{
    XmlElement element(m_document, pugi::xml_node(m_node).append_child(name).internal_object());
    // Empty text is skipped, which leaves the new element without a text node.
    if (!text.isEmpty())
        element.setText(text);
    return element;
}

void XmlElement::setText(const QString &text)
{
    pugi::xml_node node(m_node);
    // text().set replaces just one text node, so other pieces and child elements would stay. Set
    // the text before appending children, or they are lost.
    removeChildren(node);
    node.text().set(writable(text).constData());
}

void XmlElement::setAttribute(const char *name, const QString &value)
{
    pugi::xml_node node(m_node);
    pugi::xml_attribute attribute = node.attribute(name);
    // An existing attribute is overwritten in place, so that a name doesn't occur twice.
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(writable(value).constData());
}

XmlElement XmlElement::clone() const
{
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_node root = document->append_copy(pugi::xml_node(m_node));
    return {std::move(document), root.internal_object()};
}

QString XmlElement::toString(Layout layout) const
{
    ByteWriter writer;
    pugi::xml_node(m_node).print(writer, "  ",
                                 layout == Layout::Indented ? pugi::format_indent : pugi::format_raw,
                                 pugi::encoding_utf8);
    // Decoded once all chunks are in. Trimming removes the line break that the indented format
    // puts at the end.
    return QString::fromUtf8(writer.bytes).trimmed();
}
