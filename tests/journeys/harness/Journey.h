#pragma once

#include "fixtures/CoreFixture.h"
#include "journeys/harness/Screen.h"
#include "journeys/harness/SecretAudit.h"
#include "ui/Quenlith.h"

enum class Layout { Tablet, Phone };
void PrintTo(Layout layout, std::ostream *out);

/// The whole app, offscreen, against the simulator and on the test clock. Set the gateway up, start the
/// app, then work it as a user would. Any warning of Qt's or QML's fails the test, and so does a
/// secret in the trace or on disk.
class Journey : public testing::TestWithParam<Layout>, public CoreFixture, public Screen
{
public:
    static constexpr QSize TABLET_SIZE{1100, 720};
    static constexpr QSize PHONE_SIZE{360, 640};

    Journey();
    ~Journey() override;

    bool isTablet() const { return GetParam() == Layout::Tablet; }

    /// Starts the app on the data folder as it is, with these settings added; anew, if it is running.
    void launch(const QVariantMap &settings = {});
    /// The same, but closes the account popup, which meets a user who has no saved connection.
    void start(const QVariantMap &settings = {});
    /// Starts it with a saved connection to the gateway, and waits until it is connected and at rest. A
    /// gateway without a PIN or recovery address gets those of the sample home.
    void startConnected(const QVariantMap &settings = {});

    /// Furnishes the gateway with the sample home, and starts connected.
    void startInSampleHome(const QVariantMap &settings = {});
    /// From the home screen: opens the area's device list, and lets its rows read their devices.
    void openArea(const QString &name = "All Devices");
    /// Scrolls the open device list to the device's row, and lets that read its device.
    void showDevice(const QString &name);
    /// Taps the device's row in the open device list, or else in "All Devices".
    void openDevice(const QString &name);

    /// Takes the gateway off the network and cuts the app's link to it, and waits until the app knows.
    void loseTheGateway();

    /// Shows a view without going the user's way to it.
    template<typename V, typename... Data>
    V &open(Data... data)
    {
        app->pushContentView<V>(std::move(data)...);
        settle();
        return dynamic_cast<V &>(*app->contentActiveView());
    }

    /// Saves the window as `screens/<name>-<layout>.png` in the build folder.
    void screenshot(const QString &name);

    SecretAudit audit;
    std::optional<Quenlith> app;

protected:
    QQuickWindow &window() const override;

private:
    QtMessageHandler m_previousHandler;
};

/// Runs the `TEST_P`s of a suite derived from `Journey` once in each layout.
#define IN_BOTH_LAYOUTS(Suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Layout::Tablet, Layout::Phone), \
                             testing::PrintToStringParamName())

/// For what the layout has no bearing on, or what only one layout has.
#define IN_LAYOUT(Suite, layout) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Layout::layout), testing::PrintToStringParamName())
