#pragma once

#include "shared/processors/io/Channels.h"
#include "ui/components/OutputEffectControl.h"
#include "ui/devices/templates/ControlPage.h"

/// A tile for each input or output that a condition, an effect or a scene member of the I/O module names.
class RelayGrid : public ControlPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their pages")
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY tilesChanged)

public:
    using ControlPage::ControlPage;

    QVariantList tiles() const;
    QString hint() const;

    void redraw() override;

signals:
    void tilesChanged();

protected:
    void entered() override { m_recorded.reset(); }

private:
    /// What the edited record says.
    struct Record
    {
        QString processor;
        QString context;
        ChannelStates states;

        bool operator==(const Record &) const = default;
    };

    bool isIn(const char *state) const { return control().currentState() == state; }
    Record readRecord() const;
    QStringList titles() const;
    void buildTiles();
    void showStates();
    void onChangeOutputControl(const OutputEffectControl::Data &tile);

    std::optional<Record> m_recorded;
    /// The user's choice, which an effect that sets several relays can't hold in full.
    ChannelStates m_states;
    QList<OutputEffectControl *> m_tiles;
};
