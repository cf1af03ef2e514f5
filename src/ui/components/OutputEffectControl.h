#pragma once

#include "platform/EventSource.h"
#include "ui/components/StatesButton.h"

/// A titled tile that edits what a condition, effect or scene wants of one input or output.
class OutputEffectControl : public EventSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their tiles")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(StatesButton *statesButton READ statesButton CONSTANT)

public:
    struct Data
    {
        QString state; ///< "noaction", "on" or "off".
        int id = 0;
        QString context;
        bool operator==(const Data &) const = default;
    };

    /// A tap changed the record's state.
    static constexpr Event<Data> COLLECTION_CHANGE{"collectionChange"};

    explicit OutputEffectControl(QObject *parent = nullptr);

    /// Leaves only "on" and "off" to choose from.
    void isCondition();

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    const std::optional<Data> &data() const { return m_data; }
    void setData(const Data &data);

    StatesButton *statesButton() { return &m_button; }

signals:
    void titleChanged();

private:
    void reportTap();

    StatesButton m_button;
    QString m_title;
    std::optional<Data> m_data;
};
