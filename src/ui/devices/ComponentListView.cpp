/*
 * Lists controls that belong to the components and are only borrowed: `showControls` subscribes to
 * them and puts them on stage, and `releaseControls` undoes both. Leaving releases them unless one
 * holds changes. Departing asks first, then saves one control after another and closes when none
 * holds changes.
 */
#include "ui/devices/ComponentListView.h"

#include "shared/extended/ExtendedDevice.h"
#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/devices/templates/ControlPage.h"

using Control = Tmpl_ComponentTemplate;

ComponentListView::~ComponentListView()
{
    releaseControls();
}

QVariantList ComponentListView::controls() const
{
    QVariantList controls;
    for (Control *control : m_controls)
        controls.append(QVariant::fromValue(control));
    return controls;
}

bool ComponentListView::holdsChanges() const
{
    return controlWithChanges() != nullptr;
}

Control *ComponentListView::controlWithChanges() const
{
    // A listed control whose host is another view doesn't count, so its changes neither keep this
    // view nor get saved from here.
    const auto held = std::ranges::find_if(m_controls, [this](const Control *control) {
        return control->host() == this && control->holdsChanges();
    });
    return held == m_controls.end() ? nullptr : *held;
}

void ComponentListView::leaving()
{
    if (!holdsChanges())
        releaseControls();
}

void ComponentListView::depart()
{
    departAsking(title(), [this] { saveChanges(); });
}

void ComponentListView::saveChanges()
{
    if (Control *held = controlWithChanges()) {
        // Each finished save comes back here for the next control: with two changed controls this
        // runs three times, and the last run closes the view. The `QPointer` covers a view that is
        // deleted while a save is pending.
        held->saveChanges([view = QPointer(this)] {
            if (view)
                view->saveChanges();
        });
    } else {
        close();
    }
}

void ComponentListView::opened()
{
    showControls(&Inclusion::custom, Control::CUSTOM_STATE);
}

void ComponentListView::showControls(bool Inclusion::*screen, const QString &state)
{
    releaseControls();
    if (acceptsDevice()) {
        device()->addListener();
        const auto components = screen ? device()->componentsIn(screen) : device()->Components();
        for (const ComponentTemplate *component : components)
            m_controls.append(&component->ChildGraphicComponent());
    }
    for (Control *control : std::as_const(m_controls)) {
        control->subscribe(Control::CLUSTER_RESPONSE_TIMEOUT, this, [this, control] {
            strip()->showAlert(control->Component().isRefused() ? ControlPage::GATEWAY_REFUSED
                                                                : BoundedWait::NO_ANSWER);
        });
        control->setCurrentState(state);
        control->addToStage(this);
    }
    emit controlsChanged();
}

void ComponentListView::releaseControls()
{
    // The list is emptied before the loop, so code that the calls below set off finds no controls
    // here.
    for (Control *control : std::exchange(m_controls, {})) {
        if (control->host() == this)
            control->discardChanges();
        control->unsubscribeAll(this);
        control->removeFromStage(this);
    }
}
