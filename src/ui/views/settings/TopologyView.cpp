#include "ui/views/settings/TopologyView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/gateway/TopologyReader.h"
#include "ui/components/popups/MessagePopup.h"

#include <QJsonArray>
#include <QJsonDocument>

TopologyView::TopologyView(std::optional<quint32> device_address)
    : View("Network Topology")
    , m_deviceAddress(device_address)
{}

void TopologyView::opened()
{
    auto &communications = CommunicationsController::Instance();
    communications.subscribe(VelluneCommunicationEvent::NETWORK_TOPOLOGY_ARRIVED, this,
                             &TopologyView::onTopologyArrived);
    communications.subscribe(VelluneCommunicationEvent::NETWORK_TOPOLOGY_ERROR, this,
                             &TopologyView::onTopologyError);
    communications.subscribe(VelluneCommunicationEvent::NETWORK_TOPOLOGY_UNANSWERED, this, [this] {
        m_answerWait.finish();
        strip()->showAlert(BoundedWait::NO_ANSWER);
        emit changed();
    });
    communications.subscribe(VelluneCommunicationEvent::NETWORK_TOPOLOGY_UNSENT, this,
                             [this] { onUnsent(); });
    if (const auto cached = communications.requestNetworkTopology(m_deviceAddress))
        drawTopology(*cached);
    else
        awaitTopology();
}

void TopologyView::refresh()
{
    m_graph.clear();
    awaitTopology();
    CommunicationsController::Instance().requestNetworkTopology(std::nullopt, false);
}

void TopologyView::fit()
{
    // The window's size would leave part of the graph under the bar, or beyond the menu pane's edge.
    m_graph.fitToView();
}

void TopologyView::awaitTopology()
{
    strip()->showBusy("Requesting Network topology, this may take several minutes...");
    // Only the spinner gives up: a large network's table is still drawn whenever it comes.
    m_answerWait.startOnSending(
        {"Nwk_GetTableFromController"},
        [this] {
            strip()->showAlert("No answer yet, the gateway may need more time.", 0ms);
            emit changed();
        },
        [this] { onUnsent(); });
    emit changed();
}

void TopologyView::onUnsent()
{
    m_answerWait.finish();
    strip()->showAlert(BoundedWait::NOT_SENT);
    emit changed();
}

void TopologyView::onTopologyArrived(const QString &text)
{
    if (drawTopology(text))
        strip()->showNotice("Topology loaded.", 500ms);
}

void TopologyView::onTopologyError(const QString &message)
{
    m_answerWait.finish();
    MessagePopup::show("Network topology error", message);
    strip()->hide();
    emit changed();
}

bool TopologyView::drawTopology(const QString &text)
{
    if (!m_graph.setData(QJsonDocument::fromJson(text.toUtf8()).array())) {
        onTopologyError(TopologyReader::UNREADABLE);
        return false;
    }
    m_answerWait.finish();
    m_canZoom = true;
    emit changed();
    return true;
}
