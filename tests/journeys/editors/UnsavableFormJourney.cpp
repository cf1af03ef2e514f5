#include "journeys/harness/Journey.h"
#include "simulator/SampleHome.h"
#include "ui/views/settings/EditSettingsView.h"
#include "ui/views/settings/LocationSettingsView.h"
#include "ui/views/settings/NetworkSettingsView.h"
#include "ui/views/settings/SecuritySettingsView.h"

using testing::IsEmpty;

namespace {

/// A form that holds a value that it can't save, which its Save refuses.
struct UnsavableForm
{
    const char *name;
    std::function<void(Journey &)> open;
    /// What the form has read from the gateway, once it can be edited.
    const char *loaded;
    QList<std::pair<const char *, QString>> typed;
    const char *refusal;
    /// What its save would send.
    QStringList sends;
    const char *save = "save_btn";
};

/// The gateway's own forms and the device pages that edit a device's settings.
class UnsavableFormJourney : public Journey
{
protected:
    UnsavableFormJourney() { sim::installSampleHome(gateway); }

    static QList<UnsavableForm> forms()
    {
        const auto device = [](const char *area, const char *name) {
            return [area, name](Journey &journey) {
                journey.openArea(area);
                journey.openDevice(name);
            };
        };
        return {
            {"security",
             [](Journey &journey) { journey.open<SecuritySettingsView>(); },
             "email_name_ti",
             {{"pass_txt", u"中中中中"_qs}, {"confirm_pass_txt", u"中中中中"_qs}},
             "Invalid data",
             {"Sys_SetPassword", "Sys_SetPin", "Sys_SetRecoverMail"}},
            {"security PIN",
             [](Journey &journey) { journey.open<SecuritySettingsView>(); },
             "email_name_ti",
             {{"pin_txt", "12"}},
             "Error",
             {"Sys_SetPassword", "Sys_SetPin", "Sys_SetRecoverMail"}},
            {"network",
             [](Journey &journey) { journey.open<NetworkSettingsView>(); },
             "port_tf",
             {{"port_tf", "99999"}},
             "Invalid data",
             {"Sys_SetNetworkSettings", "Sys_Reboot"}},
            {"location",
             [](Journey &journey) { journey.open<LocationSettingsView>(); },
             "city_tf",
             {{"city_tf", "Atlantis"}},
             "Missing data",
             {"Sys_SetTimeSettings"}},
            {"connection",
             [](Journey &journey) { journey.open<EditSettingsView>(*communications().CurrentConnection()); },
             "private_port_ti",
             {{"private_port_ti", "99999"}},
             "Invalid data",
             {}},
            {"mail account",
             device("All Devices", "Mail account"),
             "host_ti",
             {{"port_ti", "0"}},
             "Invalid data",
             {"Sys_SetMailSettings"}},
            {"thermostat",
             device("Bedroom", "Upstairs thermostat"),
             "host_ti",
             {{"port_ti", "70000"}},
             "Invalid data",
             {"Node_SetDeviceParams"}},
            // Each setting has its own Save, whose writes go by the frames that read the device too.
            {"calibration",
             device("Garden", "Pool pump"),
             "low_high_tf",
             {{"low_high_tf", "700"}},
             "Invalid data",
             {},
             "save_low_high"},
        };
    }

    /// Opens the form, types what it can't save and has Save refuse it.
    QPointer<View> refuseIn(const UnsavableForm &form)
    {
        form.open(*this);
        const QPointer<View> view = app->contentActiveView();
        waitUntil([&] { return !textOf(form.loaded).isEmpty(); });
        for (const auto &[field, text] : form.typed)
            type(field, text);
        tap(form.save);
        EXPECT_EQ(app->messagePopup()->title(), form.refusal);
        tap("OK");
        return view;
    }

    /// The way out asks, and No leaves the form without sending anything.
    void expectLeftWithoutSaving(const UnsavableForm &form, const QPointer<View> &view)
    {
        ASSERT_TRUE(app->messagePopup()->isOpen() && app->messagePopup()->isYesNo())
            << "no question, but: " << app->messagePopup()->message().toStdString();
        tap("No");
        EXPECT_TRUE(!view || view != app->contentActiveView());
        finishRequests();
        for (const QString &method : form.sends)
            EXPECT_THAT(sent(method), IsEmpty()) << method.toStdString();
        EXPECT_EQ(savedConnection(), before);
    }

    QString savedConnection() const
    {
        const std::optional<Connection> connection = communications().CurrentConnection();
        return connection ? connection->Password + ' ' + QString::number(connection->LocalPort.value_or(0))
                          : QString();
    }

    QString before;
};

// Back runs no field check on the way out: it asks, and only Yes tries the save again.
TEST_P(UnsavableFormJourney, TheBackKeyAsksAndNoLeaves)
{
    startConnected();
    before = savedConnection();
    for (const UnsavableForm &form : forms()) {
        SCOPED_TRACE(form.name);
        const QPointer<View> view = refuseIn(form);
        press(Qt::Key_Escape);
        ASSERT_TRUE(app->messagePopup()->isYesNo()) << app->messagePopup()->message().toStdString();
        tap("Yes");
        EXPECT_EQ(app->messagePopup()->title(), form.refusal) << "Yes tries the save";
        tap("OK");
        ASSERT_EQ(view, app->contentActiveView());
        press(Qt::Key_Escape);
        expectLeftWithoutSaving(form, view);
        app->popToHome();
        settle();
    }
}

// The typed value outlives the panes of a new layout, and the form asks about it when it is left.
TEST_P(UnsavableFormJourney, ANewLayoutKeepsTheFormWithItsQuestion)
{
    startConnected();
    before = savedConnection();
    for (const UnsavableForm &form : forms()) {
        SCOPED_TRACE(form.name);
        const QPointer<View> view = refuseIn(form);
        resize(isTablet() ? PHONE_SIZE : TABLET_SIZE);
        clock.advance(1s);
        ASSERT_TRUE(view);
        ASSERT_EQ(view, app->contentActiveView());
        EXPECT_EQ(textOf(form.typed.front().first), form.typed.front().second);
        press(Qt::Key_Escape);
        expectLeftWithoutSaving(form, view);
        resize(isTablet() ? TABLET_SIZE : PHONE_SIZE);
        clock.advance(1s);
        app->popToHome();
        settle();
    }
}

IN_BOTH_LAYOUTS(UnsavableFormJourney);

} // namespace
