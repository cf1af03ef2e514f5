#pragma once

#include "ui/components/networkdisplay/NetworkTopology.h"
#include "ui/navigation/View.h"

/// The radio network of a coordinator, as a graph.
class TopologyView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(NetworkTopology *graph READ graph CONSTANT)
    Q_PROPERTY(bool canZoom MEMBER m_canZoom NOTIFY changed)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY changed)

public:
    /// Without an address, the main coordinator's.
    explicit TopologyView(std::optional<quint32> device_address = std::nullopt);

    NetworkTopology *graph() { return &m_graph; }
    bool isWaiting() const { return m_answerWait.isActive(); }

    /// Asks the gateway, whatever is cached, for the network of the main coordinator.
    Q_INVOKABLE void refresh() override;
    Q_INVOKABLE void zoom_in() { m_graph.zoom_in(); }
    Q_INVOKABLE void zoom_out() { m_graph.zoom_out(); }
    Q_INVOKABLE void fit();

signals:
    void changed();

protected:
    void opened() override;

private:
    void awaitTopology();
    void onTopologyArrived(const QString &text);
    void onTopologyError(const QString &message);
    void onUnsent();
    bool drawTopology(const QString &text);

    std::optional<quint32> m_deviceAddress;
    NetworkTopology m_graph;
    bool m_canZoom = false;
    /// Not the view's own wait, since the user may ask again meanwhile.
    BoundedWait m_answerWait;
};
