#pragma once

#include <QPointer>
#include <QQuickItem>

/// An item around controls that says whose they are: the host of a device's control names its device and
/// component, and that of a device's view names the device.
class NameOwner
{
public:
    virtual ~NameOwner() = default;
    virtual QString ownerName() const = 0;
    /// What the owner itself is, when its name ends with that: a part that only repeats it adds nothing,
    /// as a button called as its component ("Thermostat Mode", not "Thermostat Mode Mode").
    virtual QString ownerKind() const { return {}; }
};

/// What `Naming` reads on an item: `part` says what the item does ("step up"), and `name` is what assistive
/// tools call it, whose it is before that ("Ceiling light Dimmer step up"). An item with an `owner`, such as
/// a list's row or a page's bar, names the controls inside it: "Seven Enabled", "Kitchen Menu".
class ItemName : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString part READ part WRITE setPart NOTIFY changed)
    Q_PROPERTY(QString owner READ owner WRITE setOwner NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)

public:
    explicit ItemName(QQuickItem *item);

    QString part() const { return m_part; }
    void setPart(const QString &part);
    QString owner() const { return m_owner; }
    void setOwner(const QString &owner);
    QString name() const;

signals:
    void changed();

private:
    QQuickItem *const m_item;
    QString m_part;
    QString m_owner;
};

/// Attached to the kit's controls, it names each one by its owner and its own text, so that the controls of
/// many devices, side by side in a list, are told apart. Outside a device's row or view a name is the part.
class Naming : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only attached")
    QML_ATTACHED(ItemName)

public:
    static ItemName *qmlAttachedProperties(QObject *object);

    struct Owner
    {
        QString name;
        QString kind; ///< See `NameOwner::ownerKind`.
    };

    /// Whose the item's controls are, from the nearest owner around it.
    static Owner ownerOf(const QQuickItem *item);
    /// `part` after the owner's name, unless it is the owner's name or kind over again. Any other part is
    /// kept, even one that repeats a word of the owner's: the dimmer's "dim" is not its "Dimmer".
    static QString join(const Owner &owner, const QString &part);
};
