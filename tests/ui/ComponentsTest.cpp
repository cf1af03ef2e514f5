/*
 * Checks small UI classes without opening a window. Text rules are tables of input and result; the
 * other tests tap, press or fill an object and read its state or the signals it raised. Where time
 * matters, a TestClock is made before the object, so it is in place when the object is built and
 * outlives it.
 */
#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "ui/components/BusyNotificator.h"
#include "ui/components/LineValidator.h"
#include "ui/components/LongPressEvent.h"
#include "ui/components/Naming.h"
#include "ui/components/NumericStepper.h"
#include "ui/components/OnOffToggleButton.h"
#include "ui/components/OutputEffectControl.h"
#include "ui/models/RowModel.h"

#include <QAbstractItemModelTester>

using testing::ElementsAre;

// The cursor, after the pasted text, keeps its place among the characters that stay.
TEST(LineValidator, KeepsOneLineOfPrintableText)
{
    struct Case
    {
        QString text;
        QString kept;
        int cursor;
    };
    // Line ends and tabs become one space each, with \r\n counting as one. Control characters,
    // noncharacters, half surrogate pairs and marks that change the writing direction vanish,
    // while the zero-width joiner stays. Cursors count UTF-16 units, so the emoji takes two and
    // its case ends at 6.
    const Case cases[] = {
        {"Den", "Den", 3},
        {"line1\nline2", "line1 line2", 11},
        {"a\r\nb\rc\td", "a b c d", 7},
        {u"a\u2028b\u2029c\u0085d\ve\ff"_qs, "a b c d e f", 11},
        {"a\u0007b\u001Bc\u007Fd", "abcd", 4},
        {u"a\u0090b\uFFFEc"_qs + QChar(0xD800) + QChar(u'd'), "abcd", 4},
        {u"\U0001F600 \u200D é"_qs, u"\U0001F600 \u200D é"_qs, 6},
        {u"evil.exe\u202Egnp.\u2066x\u2069"_qs, "evil.exegnp.x", 13},
    };
    const LineValidator validator;
    for (const auto &[given, kept, cursor] : cases) {
        QString text = given;
        int position = int(given.size());
        EXPECT_EQ(validator.validate(text, position), QValidator::Acceptable) << given;
        EXPECT_EQ(text, kept) << given;
        EXPECT_EQ(position, cursor) << given;
    }

    // The cursor stands between the two characters that are removed. One of them lay before it, so
    // it moves from 2 to 1.
    QString text = "a\u0007\u0007b";
    int position = 2;
    validator.validate(text, position);
    EXPECT_EQ(position, 1);
}

// A part is left out only where it says the owner over again; users name devices and wizards as they like.
TEST(Naming, APartIsKeptUnlessItRepeatsTheOwner)
{
    struct Case
    {
        Naming::Owner owner;
        QString part;
        QString name;
    };
    // Case and outer spaces don't count in the comparison, and runs of spaces shrink to one. "lamp
    // Dimmer" stays although the name ends in it, because it equals neither the owner's second
    // text nor the whole name; "On" stays after "Lights on" for the same reason.
    const Case cases[] = {
        {{"Dresser lamp Dimmer", "Dimmer"}, "dim", "Dresser lamp Dimmer dim"},
        {{"Thermostat Mode", "Mode"}, "mode", "Thermostat Mode"},
        {{"Coffee maker Switch", "Switch"}, "", "Coffee maker Switch"},
        {{"Night light Light", "Light"}, "light", "Night light Light"},
        {{"Lights  on"}, "On", "Lights on On"},
        {{"Hall lamp Dimmer", "Dimmer"}, "lamp Dimmer", "Hall lamp Dimmer lamp Dimmer"},
        {{"Kitchen"}, " kitchen ", "Kitchen"},
        {{}, "Save", "Save"},
    };
    for (const auto &[owner, part, name] : cases)
        EXPECT_EQ(Naming::join(owner, part), name) << owner.name << " + " << part;
}

TEST(BusyNotificator, AQuickAnswerShowsNothing)
{
    TestClock clock;
    BusyNotificator strip;
    strip.show();
    clock.advance(199ms);
    strip.hide();
    // Watches the default limit of 60s, so a late appearance that `hide` had failed to call off
    // would be caught.
    EXPECT_FALSE(clock.advanceUntil([&] { return strip.isVisible(); }));
}

TEST(BusyNotificator, ACountdownOutlastsHideButNotAnotherShow)
{
    TestClock clock;
    BusyNotificator strip;
    strip.show(false, 600ms);
    strip.hide();
    // The strip is down exactly when all three spans have passed, and still up one millisecond
    // earlier, although `hide` was called at the start.
    clock.advance(600ms + 300ms + BusyNotificator::SLIDE_TIME - 1ms);
    EXPECT_TRUE(strip.isRaised());
    clock.advance(1ms);
    EXPECT_FALSE(strip.isRaised());

    strip.show(false, 600ms);
    EXPECT_TRUE(strip.isRaised());
    // A plain `show` has no countdown and also calls off the 600ms one, or the strip would be down
    // long before the minute is over.
    strip.show();
    clock.advance(60s);
    EXPECT_TRUE(strip.isRaised());
}

// A wait that ends in a failure, and a failure followed by a new wait, each show one icon: the latest.
TEST(BusyNotificator, ASpinnerAndAWarningNeverShowTogether)
{
    TestClock clock;
    BusyNotificator strip;
    // Nothing resets the strip between the steps, so each must put out the icon the one before has
    // left: `Label` at index 3 ends the spinner from index 2. The last step leaves neither icon.
    const std::function<void()> steps[] = {
        [&] { strip.showBusy("Loading..."); },
        [&] { strip.showAlert("No answer"); },
        [&] { strip.show(true, 100ms); },
        [&] { strip.Label("Failed", true); },
        [&] { strip.setBusyIndicatorVisible(true); },
        [&] { strip.showNotice("Loaded", 0ms); },
    };
    const std::pair<bool, bool> shown[] = {{true, false}, {false, true}, {true, false},
                                           {false, true}, {true, false}, {false, false}};
    for (size_t step = 0; step < std::size(steps); ++step) {
        SCOPED_TRACE(step);
        steps[step]();
        clock.advance(1s);
        EXPECT_EQ(std::pair(strip.isBusy(), strip.isAlert()), shown[step]);
    }
}

TEST(LongPressEvent, MovingCancelsOnlyBeforeTheStart)
{
    TestClock clock;
    LongPressEvent press;
    QStringList heard;
    QObject::connect(&press, &LongPressEvent::longPressStart, [&] { heard += "start"; });
    QObject::connect(&press, &LongPressEvent::longPressCommit, [&] { heard += "commit"; });
    QObject::connect(&press, &LongPressEvent::longPressCancel, [&] { heard += "cancel"; });
    QObject::connect(&press, &LongPressEvent::longPressClick, [&] { heard += "click"; });

    press.press(0, 0);
    press.move(0, 36);
    clock.advance(1s);
    // Taking the list out also empties it for the second press. The lone "cancel" shows that no
    // start follows within the second after it.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("cancel"));

    press.press(0, 0);
    // Each axis is measured on its own: 35 and 35 pass, though the straight distance is over 49,
    // while 36 on one axis cancelled above.
    press.move(35, 35);
    clock.advance(400ms);
    // The press has started by now, so even a move of 200 doesn't cancel it. Releasing commits,
    // and the click that follows is swallowed.
    press.move(200, 0);
    clock.advance(300ms);
    press.release();
    press.click();
    EXPECT_THAT(heard, ElementsAre("start", "commit"));
}

TEST(StatesButton, KeysFollowTheEntriesEvenWithoutAPicture)
{
    StatesButton button;
    button.tap();
    EXPECT_TRUE(button.getInnerKey().isNull());

    // The first entry is selected at once. One tap leads to "unknown", which has no picture: the
    // button goes on showing "heat", but its key is already 2.
    button.setStates({{"heat", 1}, {"unknown", 2}, {"heat", 3}});
    button.tap();
    EXPECT_EQ(std::pair(button.currentState(), button.getInnerKey().toInt()), std::pair(QString("heat"), 2));
    button.tap();
    // Two entries share this name, and the first of them wins, so the key goes from 3 back to 1.
    button.setInnerState("heat");
    EXPECT_EQ(button.getInnerKey(), 1);
}

TEST(OutputEffectControl, AConditionWithoutAStateGoesOnFromItsFirstEntry)
{
    OutputEffectControl tile;
    const EventLog changes(tile, OutputEffectControl::COLLECTION_CHANGE);
    tile.isCondition();
    // "noaction" is shown as it is although it is not among the entries a tap goes through. The
    // next tap then gives "off", and the id 3 stays in the reported data.
    tile.setData({.state = "noaction", .id = 3});
    EXPECT_EQ(tile.statesButton()->currentState(), "noaction");
    tile.statesButton()->tap();
    EXPECT_EQ(changes.last(), (OutputEffectControl::Data{.state = "off", .id = 3}));
}

TEST(OnOffToggleButton, ToggleIsReachedOnlyWhereAllowed)
{
    using enum OnOffToggleButton::State;
    OnOffToggleButton button;
    QList<OnOffToggleButton::State> states;
    // The signal comes after the change, so the handler reads the new state.
    QObject::connect(&button, &OnOffToggleButton::tapped, [&] { states += button.currentState(); });
    button.tap();
    button.tap();
    // From here on taps switch between off and on. The button stands on toggle at this moment and
    // leaves it for off. Setting the behavior raises no signal: five taps give five states.
    button.setBehavior(STATE_ON);
    for (int taps = 0; taps < 3; ++taps)
        button.tap();
    EXPECT_THAT(states, ElementsAre(STATE_ON, STATE_TOGGLE, STATE_OFF, STATE_ON, STATE_OFF));
}

TEST(NumericStepper, ReadsTheLeadingInteger)
{
    NumericStepper stepper;
    // Reading stops at the first character that doesn't fit, a 0x prefix means hexadecimal, and
    // text without a number counts as 0.
    for (const auto &[text, shown] :
         {std::pair("21.5", "21"), {"abc", "0"}, {"0x1F", "31"}, {" -4 C", "-4"}}) {
        stepper.setValue(text);
        EXPECT_EQ(stepper.text(), shown);
    }
    // Clearing empties the text but not the number behind it: the last value was -4, so one step
    // up gives -3.
    stepper.setValue(std::nullopt);
    EXPECT_EQ(stepper.text(), "");
    stepper.up();
    EXPECT_EQ(stepper.text(), "-3");
}

TEST(RowModel, RowsThatStayAreNeverRemade)
{
    // A row's key is its first letter, so "c", "c2" and "c3" are the same row with new contents.
    RowModel<QString> model{{"key", [](const QString &row) { return row.left(1); }}};
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows({"a", "b", "c"});
    // A persistent index follows its row through moves but turns invalid when the row is removed.
    // It still gives the key "c" after each change, so the row was never taken out and put back.
    const QPersistentModelIndex c = model.index(2);

    // The second list has two rows with the key "a", so duplicate keys must work too.
    for (const QStringList &rows : {QStringList{"c2", "x", "a"}, {"a", "a", "c3", "y"}, {"a", "c4"}}) {
        model.setRows(rows);
        EXPECT_EQ(model.rows(), rows);
        EXPECT_EQ(c.data(Qt::UserRole), "c");
    }
}
