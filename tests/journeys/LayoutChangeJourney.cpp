#include "journeys/harness/Journey.h"
#include "ui/views/areas/devices/AreaDevicesView.h"

#include <QPointer>

namespace {

/// The sample home, in a window that is resized across the layouts, as a tablet turned or a window dragged
/// narrow: the user finds the pages as they were left, each scrolled as it was, and Back leads where it led.
class LayoutChangeJourney : public Journey
{
protected:
    QSize ownLayout() const { return isTablet() ? TABLET_SIZE : PHONE_SIZE; }
    QSize otherLayout() const { return isTablet() ? PHONE_SIZE : TABLET_SIZE; }

    /// Into the other layout and back into the own, and after each the panes of the new layout are built.
    template<typename Check>
    void changeLayoutTwice(const Check &check)
    {
        for (const QSize size : {otherLayout(), ownLayout()}) {
            SCOPED_TRACE(size == TABLET_SIZE ? "on the tablet" : "on the phone");
            resize(size);
            clock.advance(200ms);
            settle();
            ASSERT_EQ(Quenlith::IsTablet(), size == TABLET_SIZE);
            check();
        }
    }

    /// The home screen is beside the page, or beneath it.
    void expectHomeBeside()
    {
        EXPECT_TRUE(sees(Quenlith::IsTablet() ? "menu_pane > home" : "content_pane > back_button"));
    }

    QString shownView() const
    {
        const View *view = app->contentActiveView();
        return view ? view->metaObject()->className() : QString();
    }

    QString shownArea() const
    {
        const auto *list = qobject_cast<const AreaDevicesView *>(app->contentActiveView());
        return list ? list->title() : QString();
    }

    /// The device list's first row on screen.
    int firstRowShown()
    {
        QQuickItem &list = find("device_list");
        int index = -1;
        QMetaObject::invokeMethod(&list, "indexAt", Q_RETURN_ARG(int, index),
                                  Q_ARG(qreal, list.property("contentX").toReal() + list.width() / 2),
                                  Q_ARG(qreal, list.property("contentY").toReal() + 1));
        return index;
    }

    /// Back, on the key: the bar's button shows only where a page lies beneath.
    void goBack()
    {
        press(Qt::Key_Escape);
        finishRequests();
        settle();
    }

    /// What Back leaves at the end: the home screen, beside the empty pane on a tablet.
    void expectHome()
    {
        EXPECT_EQ(shownView(), isTablet() ? "EmptyView" : "HomeView");
        EXPECT_TRUE(sees(isTablet() ? "menu_pane > home" : "content_pane > home"));
    }
};

TEST_P(LayoutChangeJourney, AnAreasDeviceListStaysOpen)
{
    startInSampleHome();
    openArea("Bedroom");
    changeLayoutTwice([&] {
        EXPECT_EQ(shownArea(), "Bedroom");
        expectHomeBeside();
    });
    screenshot("area-after-two-layouts");

    goBack();
    expectHome();
}

TEST_P(LayoutChangeJourney, AScrolledListKeepsItsPlace)
{
    startInSampleHome();
    openArea("All Devices");
    wheel("device_list", -10);
    clock.advance(2s);
    settle();
    const int first = firstRowShown();
    ASSERT_GT(first, 2);
    changeLayoutTwice([&] {
        EXPECT_EQ(shownArea(), "All Devices");
        EXPECT_EQ(firstRowShown(), first);
        expectHomeBeside();
        screenshot(QString("scrolled-list-%1").arg(Quenlith::IsTablet() ? "as-tablet" : "as-phone"));
    });

    goBack();
    expectHome();
}

// An editor without changes is no less the user's place than one with: it stays, and Back leaves it for
// the list that it came from.
TEST_P(LayoutChangeJourney, AnUntouchedDeviceEditorStaysOverItsList)
{
    startInSampleHome();
    openArea("All Devices");
    showDevice("Panic button");
    const int first = firstRowShown();
    openDevice("Panic button");
    if (shownView() != "EditDeviceView")
        tap(sees("edit_dev_btn") ? "edit_dev_btn" : "edit_device");
    ASSERT_EQ(shownView(), "EditDeviceView");
    const QPointer<View> editor = app->contentActiveView();
    changeLayoutTwice([&] {
        EXPECT_EQ(app->contentActiveView(), editor.data());
        EXPECT_TRUE(sees("Panic button"));
        expectHomeBeside();
        screenshot(QString("untouched-editor-%1").arg(Quenlith::IsTablet() ? "as-tablet" : "as-phone"));
    });

    while (sees("content_pane > back_button") && shownView() != "AreaDevicesView")
        goBack();
    EXPECT_EQ(shownArea(), "All Devices");
    EXPECT_EQ(firstRowShown(), first);
    goBack();
    expectHome();
}

// The views that cover the home screen, on the tablet's menu pane and over the phone's home screen alike.
TEST_P(LayoutChangeJourney, TheGatewayListAndItsFormStayOpen)
{
    startConnected();
    tap("home > Menu");
    tap("configuration_button");
    tap("server_list > Home");
    finishRequests();
    settle();
    const QString form = shownView();
    ASSERT_EQ(form, "EditSettingsView");
    // The phone's form lies over the list, which the tablet shows beside it.
    changeLayoutTwice([&] {
        EXPECT_EQ(shownView(), form);
        EXPECT_EQ(sees("gateway_list"), Quenlith::IsTablet());
        EXPECT_EQ(app->ContentViewNavigator()->depth(), Quenlith::IsTablet() ? 1 : 3);
    });

    goBack();
    expectHome();
}

IN_BOTH_LAYOUTS(LayoutChangeJourney);

} // namespace
