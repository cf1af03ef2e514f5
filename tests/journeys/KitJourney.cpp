/*
 * Shows a gallery of the app's controls, built from a QML file over models that the fixture owns,
 * and works it by pointer, touch and keyboard. Input goes in through the controls, and its effect
 * is read from the models, from the controls' own properties or from the log that the gallery
 * keeps. The tests move between the gallery's tabs for fields, buttons and rows. The last one
 * measures the contrast of the theme's colours, both as named and as drawn.
 */
#include "journeys/harness/Journey.h"
#include "ui/AppWindow.h"
#include "ui/Appearance.h"
#include "ui/components/NumericStepper.h"
#include "ui/components/OnOffToggleButton.h"
#include "ui/components/OutputEffectControl.h"
#include "ui/models/RowModel.h"

#include <QFile>
#include <QQmlComponent>

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class KitJourney : public Journey
{
protected:
    void SetUp() override
    {
        start();
        // The drawer has to be away and any message closed before the empty view opens, or they
        // could take the input meant for the gallery.
        waitUntil([&] { return app->drawer()->Hidden(); });
        MessagePopup::close();
        View &view = open<EmptyView>();
        view.setTitle("Kit");

        QList<int> numbers(40);
        std::iota(numbers.begin(), numbers.end(), 1);
        rooms.setRows(numbers);
        stepper.setValue("72");
        output.setTitle("Output 1");

        // Wraps a bare pointer, which hands over no ownership: the models stay members of the
        // fixture.
        const auto object = [](QObject &value) { return QVariant::fromValue(&value); };
        QQmlComponent component(app->window().engine(), QUrl::fromLocalFile(JOURNEYS_FOLDER "/Gallery.qml"));
        // Initial properties are set before the component's creation completes, so its bindings
        // find the models from the start.
        gallery.reset(component.createWithInitialProperties({{"parent", object(find("content_pane"))},
                                                             {"view", object(view)},
                                                             {"name", object(name)},
                                                             {"choice", object(choice)},
                                                             {"flag", object(flag)},
                                                             {"rooms", object(rooms)},
                                                             {"mode", object(mode)},
                                                             {"stepper", object(stepper)},
                                                             {"onOff", object(onOff)},
                                                             {"output", object(output)},
                                                             {"upload", ""}}));
        // A fatal failure in SetUp() keeps the test's body from running, so no test works with a
        // null gallery.
        ASSERT_TRUE(gallery) << component.errorString();
    }

    QStringList log() const { return gallery->property("log").toStringList(); }

    FormField name{nullptr, "Home"};
    FormField choice{nullptr};
    FormField flag{nullptr, false};
    RowModel<int> rooms{{"name", [](int number) { return QString("Room %1").arg(number); }}};
    StatesButton mode;
    NumericStepper stepper;
    OnOffToggleButton onOff;
    OutputEffectControl output;
    // Declared last and so destroyed first, while the models that its QML refers to are still
    // alive.
    std::unique_ptr<QObject> gallery;
};

TEST_P(KitJourney, FieldsFollowTheUserAndTheView)
{
    type("Name", "Café");
    // A reported value must not overwrite what the user has typed, whereas reset() replaces it, as
    // the next lines show.
    name.report("Reported");
    EXPECT_EQ(name.text(), "Café");
    name.reset("Cabin");
    EXPECT_EQ(textOf("Name"), "Cabin");

    EXPECT_TRUE(sees("Choose"));
    tap("Room");
    screenshot("kit-drop-down");
    press(Qt::Key_Escape);
    // The markup belongs to the name and has to be shown as plain text, not rendered as bold.
    choose("Room", "<b>Den</b>");
    EXPECT_EQ(choice.index(), 1);
    tap("Automatic");
    EXPECT_TRUE(isChecked("Remember"));
    screenshot("kit-fields");

    // Both controls show the same flag, so turning it off at one turns off the other.
    tap("Remember");
    EXPECT_FALSE(isChecked("Automatic"));
    choose("Hours", "02");
    tap("Even");
    EXPECT_FALSE(isChecked("Odd"));
    type("Message", "Two\nlines");
    // Typed into "Message" but read from the model of "Name": the two fields share it.
    EXPECT_EQ(name.text(), "Two\nlines");
    screenshot("kit-fields-end");
    // Room's own list was left on Den, at index 1. A choice made since in another field has to
    // reach it.
    EXPECT_EQ(textOf("Room"), "Attic");
}

TEST_P(KitJourney, TheBackKeyClosesAnOpenListAndNothingElse)
{
    useTouch();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
        tap("Room > input");
        ASSERT_TRUE(sees("<b>Den</b>"));
        press(key);
        ASSERT_FALSE(sees("<b>Den</b>"));
        // The Kit view is the second on the stack. A key that went past the open list would take
        // it off and leave a depth of 1.
        EXPECT_EQ(app->ContentViewNavigator()->depth(), 2);
    }
}

TEST_P(KitJourney, ButtonsTakePointerAndKeyboard)
{
    tap("Buttons");
    screenshot("kit-buttons");
    slide("level", 1);
    press(Qt::Key_Left);
    // The pointer leaves the focus on the slider, so the arrow key then takes one step down from
    // the end, 100 to 99.
    EXPECT_THAT(log(), ElementsAre("level 100", "level 99"));

    tap("Increase");
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    // From 72, the tap, Return and Space each add one.
    EXPECT_EQ(textOf("text_value"), "75");

    // An unknown icon name would raise a warning.
    for (const char *state :
         {"cool", "heat", "off", "on", "auto_thermostat", "on_fan", "off_fan", "auto_fan", "disable", "and",
          "or", "enable", "hi", "low", "med", "noaction", "scene_activate", "scene_deactivate"}) {
        mode.setStates({{state}});
        EXPECT_EQ(mode.currentState(), state);
    }

    tap("Empty");
    app->contentActiveView()->strip()->showAlert(
        "Incorrect Password, please check your password and try again.");
    waitFor("alert_icon");
    tap("content_pane > Menu");
    EXPECT_FALSE(sees("Left out"));
    screenshot("kit-menu");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(log().last(), "remove");

    // An entry that goes while it has the focus gives the focus up without a warning.
    tap("content_pane > Menu");
    QQuickItem &last = find("Last");
    last.forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(last.hasActiveFocus());
    gallery->setProperty("lastAvailable", false);
    clock.advance(100ms);
    // The entry is still read through the reference taken above, so it has to lose the focus
    // without being destroyed.
    EXPECT_FALSE(last.hasActiveFocus());
}

TEST_P(KitJourney, AnUploadedPictureFallsBackWhenItCannotBeHad)
{
    QFile picture(":/assets/areas/workshop.jpg");
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    web().serve("/good.jpg", picture.readAll());
    // Served, but not an image, so decoding fails. "/none.jpg" below is not served at all.
    web().serve("/bad.jpg", "no picture");
    tap("Buttons");

    for (const auto &[path, loaded] :
         {std::pair("/good.jpg", true), {"/bad.jpg", false}, {"/none.jpg", false}}) {
        gallery->setProperty("upload", web().address(path));
        EXPECT_EQ(find("upload").property("loaded"), loaded) << path;
    }
}

TEST_P(KitJourney, ARowOpensOnATapAndIsDeletedOnlyByItsOwnYes)
{
    tap("Rows");
    hold("Room 1");
    screenshot("kit-rows");
    tap("Room 1 > Delete");
    screenshot("kit-question");
    tap("No");
    tap("Room 1 > Delete");
    tap("close_icon");
    // Neither No nor the closing icon may count as consent, so nothing has been logged.
    EXPECT_THAT(log(), IsEmpty());

    tap("Room 2", Qt::RightButton);
    tap("Room 2 > Delete");
    // Room 1's overlay is still open as well, yet the answer must delete Room 2 alone.
    tap("Yes");
    tap("Room 1 > Cancel");
    EXPECT_FALSE(sees("delete_overlay"));

    // Just too short to count as a long press, so it opens the row like a tap instead of showing
    // the overlay.
    hold("Room 3", 699ms);
    tap("Room 37 > switch");
    tap("Room 40");
    EXPECT_THAT(log(), ElementsAre("delete Room 2", "open Room 3", "flip Room 37", "open Room 40"));

    // The key goes to the row that was worked last, Room 40.
    press(Qt::Key_Delete);
    EXPECT_TRUE(sees("Room 40 > delete_overlay"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(sees("delete_overlay"));
}

// Every text, in the theme's colours, stands out of its ground by at least 4.5 to 1, and so does the focus
// ring, a plain line outside the faces of the buttons that it rings. The parts of a control that show its
// state do by 3 to 1.
TEST_P(KitJourney, TheThemesTextsCanBeRead)
{
    QQmlComponent component(app->window().engine());
    // The theme is reached from QML, so a small object is made to hold it in a property that C++
    // can read.
    component.setData("import QtQml; import Vellune\nQtObject { readonly property QtObject theme: Theme }",
                      {});
    const std::unique_ptr<QObject> holder(component.create());
    ASSERT_TRUE(holder) << component.errorString();
    auto *theme = holder->property("theme").value<QObject *>();
    // Looked up by name at run time: a misspelt name gives an invalid colour, not a compile error.
    const auto colour = [&](const char *name) { return theme->property(name).value<QColor>(); };

    struct Pair
    {
        const char *text;
        const char *ground;
        double least;
    };
    std::vector<Pair> pairs;
    for (const char *text : {"ink", "muted", "hint", "accentText", "successText", "danger"}) {
        for (const char *ground : {"page", "card"})
            pairs.push_back({text, ground, 4.5});
    }
    // Here some of the text colours serve as grounds, under the inverse text.
    for (const char *ground : {"bar", "strip", "accentText", "muted", "successText", "danger"})
        pairs.push_back({"inverse", ground, 4.5});
    pairs.push_back({"ink", "line", 4.5});
    for (const char *ground : {"page", "card"})
        pairs.push_back({"focus", ground, 4.5});
    pairs.push_back({"focusOnDark", "bar", 4.5});
    // An off switch's track and an empty groove, under the white knob.
    for (const char *ground : {"page", "card"})
        pairs.push_back({"offState", ground, 3});
    for (const auto &[text, ground, least] : pairs)
        EXPECT_GE(Appearance::contrast(colour(text), colour(ground)), least) << text << " on " << ground;
    EXPECT_GE(theme->property("focusWidth").toInt(), 3);
    // As drawn: an off switch's track, and a slider's groove beside its filled part.
    for (const auto &[tab, part] :
         {std::pair("Rows", "Room 1 > switch > track"), std::pair("Buttons", "level > groove")}) {
        // The part is looked up on its own tab, so that tab has to be opened first.
        tap(tab);
        const QColor drawn = find(part).property("color").value<QColor>();
        for (const char *ground : {"page", "card"})
            EXPECT_GE(Appearance::contrast(drawn, colour(ground)), 3) << part << " on " << ground;
    }

    // The set points' colours, as the thermostats give them, and what the theme makes of them for text.
    for (const QColor given : {QColor(0xFD4239), QColor(0x1C49FF)}) {
        // What the theme's textOf() gives: its QML function, compiled ahead of time, can't be called from
        // C++ on this Qt.
        const QColor text = Appearance::readableOn(given, colour("page"));
        // The colour was fitted to the page alone, but has to be readable on a card too.
        for (const char *ground : {"page", "card"})
            EXPECT_GE(Appearance::contrast(text, colour(ground)), 4.5) << given.name().toStdString();
        // Fitting may change how light the colour is but not its hue, so the set points can still
        // be told apart.
        EXPECT_EQ(text.hslHue(), given.hslHue());
        if (Appearance::contrast(given, colour("page")) >= 4.5)
            EXPECT_EQ(text, given) << "a readable colour stays as it is";
    }
}

IN_BOTH_LAYOUTS(KitJourney);

} // namespace
