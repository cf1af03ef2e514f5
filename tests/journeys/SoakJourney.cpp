#include "journeys/harness/Journey.h"
#include "journeys/harness/Watchdog.h"
#include "platform/Timer.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/controllers/PersistenceController.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/insteon/MemoryDevice.h"
#include "simulator/devices/irrigation/Flora.h"
#include "ui/components/BoundedWait.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/devices/ControlHost.h"
#include "ui/devices/DeviceView.h"
#include "ui/devices/network/Dev_MessengerView.h"
#include "ui/devices/templates/Tmpl_Calibration.h"
#include "ui/navigation/EditorView.h"
#include "ui/navigation/Navigator.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/GatewayListView.h"
#include "ui/views/actions/ActionsView.h"
#include "ui/views/actions/EditActionView.h"
#include "ui/views/areas/AreaDeviceRelationView.h"
#include "ui/views/areas/AreasView.h"
#include "ui/views/areas/devices/AreaDevicesView.h"
#include "ui/views/areas/devices/DeviceItemRenderer.h"
#include "ui/views/scenes/ScenesView.h"
#include "ui/views/settings/EditSettingsView.h"
#include "ui/views/settings/NetworkSettingsView.h"
#include "ui/views/settings/SecuritySettingsView.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <time.h>

#include <mutex>
#include <random>

namespace {

using WallClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The processor time that the calling thread has spent so far.
std::chrono::nanoseconds threadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// What a run is asked to do, as `scripts/soak` and `.ci/run` say it in the environment:
/// VELLUNE_SOAK_MINUTES of driving (without it the soak is skipped), VELLUNE_SOAK_SEED (else a new one),
/// VELLUNE_SOAK_STEPS to stop after that many steps, as a replay does, VELLUNE_SOAK_LEAVE_OUT as a comma
/// list of the `Kinds` of actions, troubles and checks to leave out, VELLUNE_SOAK_WITH as one of the checks
/// that run only when asked for, and VELLUNE_SOAK_OUTAGE, the longest freeze or kill in seconds.
struct Plan
{
    bool asked = false;
    double minutes = 1;
    quint64 seed = 0;
    std::optional<qint64> steps;
    QStringList leftOut;
    /// What runs only when asked for, in VELLUNE_SOAK_WITH: a check of what is still to come.
    QStringList added;
    std::chrono::seconds longestOutage{60};

    static Plan fromEnvironment()
    {
        Plan plan;
        plan.asked = qEnvironmentVariableIsSet("VELLUNE_SOAK_MINUTES");
        plan.minutes = qEnvironmentVariable("VELLUNE_SOAK_MINUTES", "1").toDouble();
        bool given = false;
        plan.seed = qEnvironmentVariable("VELLUNE_SOAK_SEED").toULongLong(&given);
        if (!given)
            plan.seed = std::random_device()() % 1'000'000;
        if (const qint64 steps = qEnvironmentVariableIntValue("VELLUNE_SOAK_STEPS"); steps > 0)
            plan.steps = steps;
        plan.leftOut = qEnvironmentVariable("VELLUNE_SOAK_LEAVE_OUT").split(',', Qt::SkipEmptyParts);
        plan.added = qEnvironmentVariable("VELLUNE_SOAK_WITH").split(',', Qt::SkipEmptyParts);
        if (const int outage = qEnvironmentVariableIntValue("VELLUNE_SOAK_OUTAGE"); outage > 0)
            plan.longestOutage = std::chrono::seconds(outage);
        return plan;
    }

    bool includes(const QString &kind) const
    {
        static const QStringList askedFor = {"list-moves"};
        return !leftOut.contains(kind) && (!askedFor.contains(kind) || added.contains(kind));
    }
};

/// The only source of chance, so that a seed gives the same run again.
class Dice
{
public:
    explicit Dice(quint64 seed)
        : m_engine(seed)
    {}

    int below(qsizetype count) { return int(m_engine() % quint64(std::max<qsizetype>(count, 1))); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

    template<typename T>
    const T &pick(const QList<T> &from)
    {
        return from[below(from.size())];
    }

private:
    std::mt19937_64 m_engine;
};

/// The steps so far, which the watchdog reads from its own thread.
class StepLog
{
public:
    void add(const QString &line)
    {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(line.toStdString());
    }

    qsizetype size() const
    {
        const std::lock_guard lock(m_mutex);
        return qsizetype(m_lines.size());
    }

    std::string last(std::size_t count) const
    {
        const std::lock_guard lock(m_mutex);
        std::string text;
        for (std::size_t i = m_lines.size() > count ? m_lines.size() - count : 0; i < m_lines.size(); ++i)
            text += "  " + m_lines[i] + '\n';
        return text;
    }

    void save(const QString &file) const
    {
        const std::lock_guard lock(m_mutex);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
            return;
        for (const std::string &line : m_lines)
            out.write(line.c_str()), out.write("\n");
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

/// One frame that the gateway was asked to pass to a device.
struct Command
{
    quint8 mode = 0;
    quint16 address = 0;
    quint16 cluster = 0;
    quint8 command = 0;
    QString payload;

    static Command of(const sim::Request &request) { return of(request.values()); }

    static Command of(const QStringList &values)
    {
        return {quint8(values.value(0).toUInt()), quint16(values.value(1).toUInt()),
                quint16(values.value(3).toUInt()), quint8(values.value(4).toUInt()), values.value(5)};
    }

    /// What the app sends of itself, whatever the user does: the reads of the ZigBee attributes, of a
    /// networked light, and of an Insteon module's status or memory. A ZigBee cluster's own command, such
    /// as an "off" without a payload, is the user's.
    bool isRead() const
    {
        constexpr quint8 ZIGBEE_GENERAL = 0x80;
        constexpr quint8 ZIGBEE_CLUSTER_COMMAND = 0x10;
        constexpr quint8 ZIGBEE_READ = 0x00;
        constexpr int INSTEON_READS[] = {0x19, 0x28, 0x2B}; // status, memory page, peek
        if (mode & ZIGBEE_GENERAL)
            return command == ZIGBEE_READ;
        if (mode & ZIGBEE_CLUSTER_COMMAND)
            return false;
        return payload == "[]" || std::ranges::any_of(INSTEON_READS, [this](int read) {
                   return payload.startsWith(QString("[%1,").arg(read));
               });
    }

    QString text() const { return QString("%1 %2 %3 %4").arg(mode).arg(cluster).arg(command).arg(payload); }

    /// The kind of frame, apart from the device it goes to and what follows its first byte: a command that
    /// the app sends by itself, such as an Insteon module's "get timers", does so whatever it asks for.
    QString signature() const
    {
        return QString("%1 %2 %3 %4").arg(mode).arg(cluster).arg(command).arg(payload.section(',', 0, 0));
    }
};

/// A deliberate step that worked a device's control.
struct Touch
{
    Milliseconds at;
    qint64 step = 0;
};

/// An editor in which the user has typed.
struct TypedEdit
{
    QPointer<EditorView> editor;
    QString name;
    QPointer<const QQuickItem> field;
    QString original; ///< What the field held before the user first typed in it.
    QString text;     ///< What the field held after the typing.
    qint64 step = 0;
    bool changed = false; ///< What the editor said of itself after the typing.
    bool asked = false;
    bool saved = false;
    bool afterSave = false; ///< The editor was saving already.
};

/// A deliberate tap, once or twice or thrice on one point, or a drag that starts on a row of a list: the
/// user's requests that it sent, and the pages that it opened.
struct Deed
{
    qint64 step = 0;
    bool rowDrag = false;
    bool steps = false;     ///< On a control each of whose taps is a step of its own, as a skip is.
    Milliseconds from{0};   ///< What was sent before is not its.
    qsizetype received = 0; ///< What the gateway had received by then.
    QString what;
    QHash<QString, int> sent;                   ///< By the request as a failure tells it, how many times.
    QSet<QString> twice;                        ///< Those that one change sends twice.
    QSet<QString> alike;                        ///< Those that different changes send alike.
    QStringList told;                           ///< Each of them, and when it was queued.
    QHash<const QObject *, QStringList> opened; ///< By navigator, the views.
    QHash<const QObject *, std::pair<qsizetype, const QObject *>> before; ///< Its depth and view.
    bool pagesDone = false;            ///< The input is over: what comes now is not its page.
    std::optional<Milliseconds> until; ///< What is queued later is not its.
};

/// A random user on every screen that the home screen leads to, while the gateway freezes, dies, slows
/// down, crawls for minutes and refuses. After each step it checks what must always hold, at every moment
/// what the link's queue and the waits on screen must keep to, and now and then, with the gateway back and
/// quiet, that the screen shows what the gateway holds. A failure tells its seed; the same seed
/// and the same number of steps do it all again.
class SoakJourney : public Journey
{
protected:
    // The kinds, as `Plan::leftOut` names them.
    static constexpr auto TAP = "tap", TYPE = "type", SLIDE = "slide", SCROLL = "scroll", FLICK = "flick",
                          WHEEL = "wheel", KEY = "key", RESIZE = "resize", GATEWAY_FORMS = "gateway-forms";
    /// Double and triple taps on one point, and mouse drags that start on a row of a list.
    static constexpr auto MULTI_TAP = "multi-tap", ROW_DRAG = "row-drag";
    /// What `type` now and then enters in place of plain letters.
    static constexpr auto ODD_TEXT = "odd-text";
    static constexpr auto FREEZE = "freeze", KILL = "kill", SLOW = "slow", SLOW_SPELL = "slow-spell",
                          REFUSE = "refuse", CUT = "cut";
    static constexpr auto ANSWERS = "answers", COMMANDS = "commands", QUESTIONS = "questions",
                          LISTS = "lists", WAITS = "waits", SPINNERS = "spinners", LATE_EDITS = "late-edits",
                          RECONNECTION = "reconnection", LINES = "lines", NAMES = "names", ROWS = "rows",
                          QUEUE = "queue", REPEATS = "repeats", UNSENT = "unsent",
                          WAIT_LIMITS = "wait-limits", ONCE = "once", LIST_MOVES = "list-moves";

    /// A step's input and settling, as time that the window's own thread spends on it: what else the machine
    /// runs beside does not count against the app.
    static constexpr auto ANSWER_TIME = 1s;
    /// A step's input and settling in real time, which also counts what the window's thread waits for, such
    /// as a file or a lock, and the machine's load.
    static constexpr auto ANSWER_WALL_TIME = 3s;
    /// A gateway form is a visit of some inputs: the form opened and shown for a while, a field typed, Save
    /// and Yes, and the form left.
    static constexpr int FORM_INPUTS = 4;
    /// Controls each of whose taps is a step, however fast they come, and sends the same command again: the
    /// skips of a sprinkler's zones.
    inline static const QStringList STEP_CONTROLS = {"prev_zone", "next_zone"};
    /// How long after its input what a deliberate tap asks for is its own: a control may wait for the finger
    /// to rest, and a wizard condition's logic is saved 1.5 s after its tap.
    static constexpr Milliseconds DEED_REACH = 2s;
    /// How long after a resize the app may still lay out its panes for the new layout.
    static constexpr Milliseconds LAYOUT_SETTLING = 500ms;
    /// Beyond this a step has hung, and the watchdog ends the run.
    static constexpr auto HANG_TIME = 20s;
    /// How long, in time that the gateway is up, a deliberate touch explains its device's commands: a
    /// held button repeats, and a command made while the gateway was away goes once it is back.
    static constexpr Milliseconds TOUCH_REACH = 30s;
    static constexpr Milliseconds QUIET_TIME = 10s;
    /// The soak draws the window at least this often while time passes.
    static constexpr Milliseconds FRAME_GAP = 1s;
    static constexpr Milliseconds RECONNECTION_TIME = 3min;
    /// A gateway this slow to reply, or slower, makes the order of the link's queue what the user feels.
    static constexpr Milliseconds SLOW_REPLY = 1s;
    /// The limits on a wait for the gateway's answer that the views name: the usual one, a calibration's
    /// save and the security settings' save. A "No answer" that comes this long after its request was
    /// queued is that request's.
    static constexpr Milliseconds ANSWER_LIMITS[] = {BoundedWait::LIMIT, Tmpl_Calibration::SAVE_LIMIT, 31s};
    /// Beyond its limit, a busy strip or spinner may take this long to go.
    static constexpr Milliseconds WAIT_GRACE = 1s;
    /// A spinner may come this long before its request is queued, as a row that dwells before it reads does,
    /// or after, as a strip that slides in does.
    static constexpr Milliseconds SPINNER_LAG = 1s;
    static constexpr int STEPS_BETWEEN_CHECKS = 150;

    SoakJourney()
        : plan(Plan::fromEnvironment())
        , dice(plan.seed)
        , watchdog([this] { return report(); })
    {}

    void SetUp() override
    {
        if (!plan.asked)
            GTEST_SKIP() << "The soak runs only when asked, as scripts/soak does";
        std::fprintf(stderr, "Soak seed %llu\n", static_cast<unsigned long long>(plan.seed));
        sim::installSampleHome(gateway);
        startConnected(web().settings());
        QObject::connect(&MessagePopup::Instance(), &MessagePopup::changed, &listener, [this] {
            if (MessagePopup::Instance().isOpen() && MessagePopup::Instance().isQuestion() && edit)
                edit->asked = true;
        });
        learnAutomaticCommands();
        watchTheLink();
    }

    // Driving

    void drive()
    {
        const WallClock::time_point end =
            WallClock::now() + std::chrono::milliseconds(qint64(plan.minutes * 60'000));
        while (!HasFailure() && (plan.steps ? step < *plan.steps : WallClock::now() < end)) {
            ++step;
            if (step % STEPS_BETWEEN_CHECKS == 0)
                checkAtRest();
            else
                oneStep();
        }
        if (!HasFailure())
            checkAtRest();
        checkDeed();
        watchdog.disarm();
        const QString steps =
            QDir(SCREENS_FOLDER)
                .filePath(QString("soak-%1-%2.txt").arg(plan.seed).arg(isTablet() ? "tablet" : "phone"));
        log.save(steps);
        std::fprintf(stderr, "The steps are in %s\n", qPrintable(steps));
        if (HasFailure()) {
            const QString shot = QString("soak-%1-%2").arg(plan.seed).arg(step);
            screenshot(shot);
            ADD_FAILURE() << "Replay: " << replay().toStdString() << "\nOn screen, as in screens/"
                          << shot.toStdString() << ": " << texts().join(" | ").toStdString()
                          << "\nThe last steps:\n"
                          << log.last(60);
        } else {
            std::fprintf(stderr, "Soak seed %llu ran %lld steps clean\n",
                         static_cast<unsigned long long>(plan.seed), static_cast<long long>(step));
            // A replay shows where it stopped, as a failure does.
            if (plan.steps) {
                const QString shot = QString("soak-%1-%2").arg(plan.seed).arg(step);
                screenshot(shot);
                std::fprintf(stderr, "On screen, as in screens/%s: %s\n", qPrintable(shot),
                             qPrintable(texts().join(" | ")));
            }
        }
    }

    void oneStep()
    {
        if (dice.chance(4))
            trouble();
        const QString done = act();
        observeLink(true);
        pause();
        if (deed && deed->until && *deed->until <= Clock::elapsed())
            checkDeed();
        checkCommands();
        checkQuestion();
        checkLines();
        checkNames();
        if (!done.isEmpty())
            log.add(QString("#%1 %2 %3").arg(step).arg(seconds(Clock::elapsed())).arg(done));
    }

    /// One user action, timed. It names what it did, or nothing if it found nothing to do.
    QString act()
    {
        const QString kind = pickKind({{TAP, 40},
                                       {TYPE, 8},
                                       {SLIDE, 6},
                                       {SCROLL, 10},
                                       {FLICK, 8},
                                       {WHEEL, 10},
                                       {KEY, 16},
                                       {RESIZE, 2},
                                       {GATEWAY_FORMS, 2},
                                       {MULTI_TAP, 8},
                                       {ROW_DRAG, 6}});
        const bool deliberate = kind == TAP || kind == MULTI_TAP || kind == ROW_DRAG;
        // What the deed or key before asks for within its reach is its own, however soon a deed comes after
        // it, and whatever steps of another kind came between; what such a step makes the app send is
        // nobody's.
        if (deliberate && reachOfLastDeed > Clock::elapsed())
            idle(reachOfLastDeed - Clock::elapsed());
        // Nor are the pages that a new layout lays out a moment after the window takes its size.
        if (deliberate && resizedAt && *resizedAt + LAYOUT_SETTLING > Clock::elapsed())
            idle(*resizedAt + LAYOUT_SETTLING - Clock::elapsed());
        checkDeed();
        if (kind.isEmpty())
            return {};

        // Found after any wait, as a control may go while time passes.
        const QList<QQuickItem *> controls = reachableControls();
        const WallClock::time_point start = WallClock::now();
        const std::chrono::nanoseconds startSpent = threadTime();
        if (deliberate)
            beginAct(kind == ROW_DRAG);
        watchdog.arm(HANG_TIME, "step " + std::to_string(step) + " (" + kind.toStdString() + ")");
        QString done;
        try {
            done = actAs(kind, controls);
        } catch (const std::exception &error) {
            ADD_FAILURE() << "Step " << step << " (" << kind.toStdString() << ") threw: " << error.what();
        }
        watchdog.disarm();
        if (deed) {
            deed->pagesDone = true;
            deed->until = reachOfLastDeed = Clock::elapsed() + DEED_REACH;
        } else if (kind == KEY) {
            // A key works a control as a tap does, and what it asks for a while later, such as a condition's
            // logic, is no later tap's.
            reachOfLastDeed = std::max(reachOfLastDeed, Clock::elapsed() + DEED_REACH);
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::now() - start);
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(threadTime() - startSpent);
        const int inputs = kind == GATEWAY_FORMS ? FORM_INPUTS : 1;
        if (plan.includes(ANSWERS) && (spent > inputs * ANSWER_TIME || took > inputs * ANSWER_WALL_TIME))
            ADD_FAILURE() << "The window took " << took.count() << " ms, " << spent.count()
                          << " ms of them its own work, to answer step " << step << ": "
                          << done.toStdString();
        return done;
    }

    QString actAs(const QString &kind, const QList<QQuickItem *> &controls)
    {
        if (kind == TAP)
            return tapSomething(controls);
        if (kind == MULTI_TAP)
            return tapSomething(controls, dice.between(2, 3));
        if (kind == ROW_DRAG)
            return dragARow();
        if (kind == TYPE)
            return typeSomewhere(controls);
        if (kind == SLIDE)
            return slideSomething(controls);
        if (kind == SCROLL || kind == FLICK)
            return swipe(kind == FLICK);
        if (kind == WHEEL)
            return turnTheWheel(controls);
        if (kind == KEY)
            return pressAKey();
        if (kind == GATEWAY_FORMS)
            return tryAGatewayForm();
        return changeTheSize();
    }

    /// Taps one control `count` times on the same point, 40 to 150 ms apart, as a hasty finger does.
    QString tapSomething(const QList<QQuickItem *> &controls, int count = 1)
    {
        QList<QQuickItem *> allowed = controls;
        allowed.removeIf([](QQuickItem *item) { return isForbidden(*item); });
        if (allowed.isEmpty())
            return {};
        QQuickItem *item = dice.pick(allowed);
        const QString name = nameOf(*item);
        const QPoint at = middleOf(*item);
        const QString owner = noteDeliberate(*item);
        if (isSave(*item) || (MessagePopup::Instance().isYesNo() && item->objectName() == "ok_button"))
            noteSave(*item);
        if (deed) {
            deed->what = QString("the %1 on \"%2\"").arg(count == 1 ? "tap" : "taps", name);
            deed->steps = STEP_CONTROLS.contains(item->objectName());
        }
        if (count == 1) {
            tapAt(at);
            return QString("tap \"%1\"%2 at %3,%4").arg(name, owner).arg(at.x()).arg(at.y());
        }
        QList<Milliseconds> gaps;
        QStringList told;
        for (int i = 1; i < count; ++i) {
            gaps.append(Milliseconds(dice.between(40, 150)));
            told.append(QString::number(gaps.last().count()));
        }
        // The later taps are as deliberate as the first, on whatever lies there by then.
        QStringList landed;
        taps(at, gaps, [&] {
            if (QQuickItem *there = inputAt(window().contentItem(), at); there && there != item) {
                const QString of = noteDeliberate(*there);
                if (!of.isEmpty())
                    landed.append(nameOf(*there) + of);
            }
        });
        return QString("%1 taps \"%2\"%3 at %4,%5, %6 ms apart%7")
            .arg(count)
            .arg(name, owner)
            .arg(at.x())
            .arg(at.y())
            .arg(told.join(" and "),
                 landed.isEmpty() ? QString() : ", landing on \"" + landed.join("\", \"") + '"');
    }

    QString typeSomewhere(const QList<QQuickItem *> &controls)
    {
        QList<QQuickItem *> fields;
        for (QQuickItem *item : controls) {
            const bool isField = item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
            if (isField && !item->property("readOnly").toBool() && item->property("echoMode").toInt() == 0
                && !isForbidden(*item))
                fields += item;
        }
        if (fields.isEmpty())
            return {};
        const QPointer<QQuickItem> field = dice.pick(fields);
        const auto [text, pasted] = textToType();

        const QString before = field->property("text").toString();
        const QString name = nameOf(*field);
        QPointer<EditorView> editor = editorOf(*field);
        const QString owner = noteDeliberate(*field);
        if (pasted)
            QGuiApplication::clipboard()->setText(text);
        tapAt(middleOf(*field));
        if (field && field->hasActiveFocus() && pasted) {
            press(Qt::Key_A, Qt::ControlModifier);
            press(Qt::Key_V, Qt::ControlModifier);
        } else if (field && field->hasActiveFocus()) {
            press(Qt::Key_A, Qt::ControlModifier);
            press(Qt::Key_Backspace);
            for (const QChar letter : text)
                QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, letter, {});
            settle();
        }
        if (pasted)
            QGuiApplication::clipboard()->clear();
        if (editor && field && field->property("text").toString() != before)
            noteTyping(editor, *field, before);
        const QString where =
            editor ? QString(" in %1%2")
                         .arg(editor->metaObject()->className(), editor == saving ? " while it saves" : "")
                   : QString();
        return QString("%1 \"%2\" into \"%3\"%4%5")
            .arg(pasted ? "paste" : "type", shown(text), name, owner, where);
    }

    struct Typing
    {
        QString text;
        bool pasted = false; ///< Through the clipboard, as it is, controls and line breaks too.
    };

    /// Mostly a few plain letters; now and then what a field must refuse or tidy: an address or port that
    /// can't work, a character beyond Latin-1, a line break, tab or control character pasted, a long name.
    Typing textToType()
    {
        static const QList<Typing> odd = {
            {"999.1.1.1"},
            {"10.0.0.3,9"},
            {"1.2.3"},
            {"99999"},
            {"96546"},
            {"-5"},
            {"0"},
            // Not the passwords that the gateway's forms are given, which no name may hold.
            {u"中中中"_qs},
            {u"päss,w<&> 中"_qs},
            {"Hall\nway", true},
            {"Kitchen\r\nlights\n", true},
            {"Tab\tbed", true},
            {u"Bell\u0007 and \u001b[1mescape\u007f"_qs, true},
            {u"Line\u2028separated\u0085"_qs, true},
            {QString("Lamp ").repeated(2000), true},
        };
        if (plan.includes(ODD_TEXT) && dice.chance(30))
            return dice.pick(odd);
        static const QString letters = "abcdefghijklmnopqrstuvwxyz ABCXYZ0123456789-_.,'éü&<>\"";
        Typing typing;
        for (int i = dice.between(0, 14); i > 0; --i)
            typing.text += letters[dice.below(letters.size())];
        return typing;
    }

    QString slideSomething(const QList<QQuickItem *> &controls)
    {
        QList<QQuickItem *> sliders;
        for (QQuickItem *item : controls) {
            if (item->inherits("QQuickSlider") && !isForbidden(*item))
                sliders += item;
        }
        if (sliders.isEmpty())
            return {};
        QQuickItem *slider = dice.pick(sliders);
        auto *thumb = slider->property("handle").value<QQuickItem *>();
        if (!thumb || !thumb->isVisible())
            return {};
        const QPoint from = middleOf(*thumb);
        const QPoint to(qRound(slider->mapToScene({dice.below(int(slider->width())) * 1.0, 0}).x()),
                        from.y());
        const QString owner = noteDeliberate(*slider);
        drag(from, to);
        return QString("slide \"%1\"%2 from %3 to %4").arg(nameOf(*slider), owner).arg(from.x()).arg(to.x());
    }

    QString swipe(bool flick)
    {
        const QPoint from = somewhere();
        const int reach = flick ? dice.between(150, 600) : dice.between(20, 300);
        const QPoint aside(dice.between(-12, 12), 0);
        int down = dice.chance(50) ? reach : -reach;
        QPoint to = inside(from + aside + QPoint(0, down));
        // Near an edge the window cuts the swipe short, and a short swipe is a tap: it goes the other way.
        if (qAbs(to.y() - from.y()) < 20) {
            down = -down;
            to = inside(from + aside + QPoint(0, down));
        }
        drag(from, to, flick ? 2 : 8);
        return QString("%1 from %2,%3 to %4,%5")
            .arg(flick ? "flick" : "scroll")
            .arg(from.x())
            .arg(from.y())
            .arg(to.x())
            .arg(to.y());
    }

    /// With the mouse, from a row of a list, its switch or the margin of its card, 100 to 400 px along
    /// the list. It works no control and opens no page: it moves the list.
    QString dragARow()
    {
        static const QStringList lists = {"device_list",  "tile_group",      "scenes_list",
                                          "actions_list", "conditions_list", "effects_list"};
        if (MessagePopup::Instance().isOpen())
            return {};
        struct Start
        {
            QQuickItem *list;
            QPoint at;
            QString where;
        };
        QList<Start> starts;
        const QRect inView(QPoint(), window().size());
        for (QQuickItem *item : itemsUnder(window().contentItem())) {
            if (!lists.contains(item->objectName()) || !item->isVisible() || isInPopup(*item))
                continue;
            const auto *content = item->property("contentItem").value<QQuickItem *>();
            const QRectF shown = item->mapRectToScene(item->boundingRect());
            for (QQuickItem *row : content ? content->childItems() : QList<QQuickItem *>()) {
                if (!row->isVisible() || row->width() < 8 || row->height() < 8)
                    continue;
                const QRectF box = row->mapRectToScene(row->boundingRect());
                const QPoint margin = QPointF(box.left() + 2, box.center().y()).toPoint();
                QList<std::pair<QPoint, QString>> points = {{box.center().toPoint(), "row"},
                                                            {margin, "margin"}};
                for (const QQuickItem *part : itemsUnder(row)) {
                    if (part->objectName() == "switch" && part->isVisible())
                        points.append({middleOf(*part), "switch"});
                }
                for (const auto &[at, where] : points) {
                    // Not where something lies over the list, such as the notifications' callout.
                    const QQuickItem *hit = inputAt(window().contentItem(), at);
                    const bool onRow = hit == item || (hit && row->isAncestorOf(hit)) || hit == row;
                    if (shown.contains(at) && inView.contains(at) && onRow)
                        starts.append({item, at, where + " of " + item->objectName()});
                }
            }
        }
        if (starts.isEmpty())
            return {};
        const Start &start = dice.pick(starts);
        const int reach = dice.between(100, 400) * (dice.chance(50) ? 1 : -1);
        const int across = dice.between(-8, 8);
        QPoint to = inside(start.at + QPoint(across, reach));
        // Cut short by the window's edge, a drag could be a tap: it goes the other way.
        if (qAbs(to.y() - start.at.y()) < qAbs(reach) / 2)
            to = inside(start.at + QPoint(across, -reach));
        const QPointer<QQuickItem> list = start.list;
        const double before = list->property("contentY").toDouble();
        if (deed)
            deed->what = "the drag from the " + start.where;
        drag(start.at, to, dice.between(4, 12));
        const double moved = list ? list->property("contentY").toDouble() - before : 0;
        QString done = QString("drag from the %1 at %2,%3 to %4,%5, which moved it %6 px")
                           .arg(start.where)
                           .arg(start.at.x())
                           .arg(start.at.y())
                           .arg(to.x())
                           .arg(to.y())
                           .arg(qRound(moved));
        const double room = list ? list->property("contentHeight").toDouble() - list->height() : 0;
        if (plan.includes(LIST_MOVES) && list && room > 1 && moved == 0) {
            const double top = list->property("originY").toDouble();
            const bool atEnd = reach > 0 ? before <= top + 1 : before >= top + room - 1;
            if (!atEnd)
                ADD_FAILURE() << "At step " << step << ", the " << done.toStdString()
                              << " did not move the list";
        }
        return done;
    }

    /// The topmost item under that point of the window that takes the pointer, as a press there finds it.
    static QQuickItem *inputAt(QQuickItem *item, QPoint at)
    {
        const QPointF inside = item->mapFromScene(at);
        if (item->clip() && !item->contains(inside))
            return nullptr;
        QList<QQuickItem *> children = item->childItems();
        std::ranges::stable_sort(children, std::greater(), &QQuickItem::z);
        for (QQuickItem *child : children) {
            if (!child->isVisible() || child->opacity() == 0)
                continue;
            if (QQuickItem *found = inputAt(child, at))
                return found;
        }
        const bool takes = item->isEnabled() && item->acceptedMouseButtons() != Qt::NoButton;
        return takes && item->contains(inside) ? item : nullptr;
    }

    QString turnTheWheel(const QList<QQuickItem *> &controls)
    {
        // Over a control half the time, since that is where a turn may do harm.
        const QPoint at =
            dice.chance(50) && !controls.isEmpty() ? middleOf(*dice.pick(controls)) : somewhere();
        const int notches = dice.between(1, 100) * (dice.chance(50) ? 1 : -1);
        // Once a spinner has the focus, the wheel over it turns it, as the user means it to.
        QString owner;
        for (QQuickItem *item = inputAt(window().contentItem(), at); item; item = item->parentItem()) {
            if (item->objectName() == "input" && item->hasActiveFocus()) {
                owner = noteDeliberate(*item);
                break;
            }
        }
        wheel(at, notches);
        return QString("wheel %1 at %2,%3%4").arg(notches).arg(at.x()).arg(at.y()).arg(owner);
    }

    QString pressAKey()
    {
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
            bool works; ///< Works the control that has the focus.
        };
        static const QList<Key> keys = {
            {Qt::Key_Tab, {}, "Tab", false},
            {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab", false},
            {Qt::Key_Tab, {}, "Tab", false},
            {Qt::Key_Space, {}, "Space", true},
            {Qt::Key_Return, {}, "Return", true},
            {Qt::Key_Escape, {}, "Escape", false},
            {Qt::Key_Up, {}, "Up", true},
            {Qt::Key_Down, {}, "Down", true},
            {Qt::Key_Left, {}, "Left", true},
            {Qt::Key_Right, {}, "Right", true},
            {Qt::Key_PageDown, {}, "PageDown", true},
            {Qt::Key_Home, {}, "Home", true},
            {Qt::Key_F10, {}, "F10", false},
            {Qt::Key_Backspace, {}, "Backspace", true},
        };
        const Key &key = dice.pick(keys);
        QQuickItem *focus = window().activeFocusItem();
        const QString on = focus ? nameOf(*focus) : QString();
        QPointer<QQuickItem> field =
            focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit")) ? focus
                                                                                               : nullptr;
        const QString before = field ? field->property("text").toString() : QString();
        QPointer<EditorView> editor = field ? editorOf(*field) : nullptr;
        QString owner;
        if (focus && key.works && !isForbidden(*focus)) {
            owner = noteDeliberate(*focus);
            // Space presses a focused button as a tap does.
            if (key.key == Qt::Key_Return || (key.key == Qt::Key_Space && isSave(*focus)))
                noteSave(*focus);
        } else if (focus && key.works) {
            return {};
        }
        press(key.key, key.modifiers);
        if (editor && field && field->property("text").toString() != before)
            noteTyping(editor, *field, before);
        return QString("key %1 on \"%2\"%3").arg(key.name, on, owner);
    }

    QString changeTheSize()
    {
        const QSize size = window().size() == TABLET_SIZE ? PHONE_SIZE : TABLET_SIZE;
        resize(size);
        resizedAt = Clock::elapsed();
        return QString("resize to %1x%2").arg(size.width()).arg(size.height());
    }

    // The gateway's own settings, where a change that works would cut the soak from its gateway

    /// A value that the field can't take, and how the app's refusal of it starts: with the field's label
    /// and a colon unless said.
    struct Impossible
    {
        const char *field;
        QString text;
        const char *confirmation = nullptr; ///< A field that must hold the same.
        QString refusal;
    };

    struct GatewayForm
    {
        const char *page; ///< What its fields are found in.
        QList<Impossible> values;
        std::function<View *()> open;
        /// Whether it has what it reads from the gateway.
        std::function<bool()> loaded;
        /// What its save would send and change. None of it may go or change for a value that can't work.
        QStringList sends;
        std::function<QStringList()> holds;
        /// The user works it in the soak too, and a save of theirs may land late: there only what carries
        /// the value typed here counts.
        bool visited = false;
    };

    QList<GatewayForm> gatewayForms()
    {
        const std::optional<Connection> connection = communications().CurrentConnection();
        std::optional<Device> mailer;
        for (const sim::Device *device : gateway.devices()) {
            if (device->node.model == "Vellune Mailer")
                mailer = communications().getDevice(device->node.address);
        }
        const auto push = [this](auto view) {
            return [this, view] {
                view();
                settle();
                return app->contentActiveView();
            };
        };
        QList<GatewayForm> forms{
            {"network_page",
             {{"ip_address_tf", "999.1.1.1"},
              {"subnet_mask_tf", "255.0.255.0"},
              {"gateway_tf", "1.2.3"},
              {"dns1_tf", "10.0.0.3,9"},
              {"dns2_tf", "8.8.8.256"},
              {"port_tf", "99999"},
              {"port_tf", "0"},
              {"tftp_tf", "10.0.0.3,9"}},
             push([this] { app->pushContentView<NetworkSettingsView>(); }),
             [this] { return !textOf("network_page > port_tf").isEmpty(); },
             {"Sys_SetNetworkSettings", "Sys_SetDYNSettings"},
             [this] {
                 const sim::LanSettings &lan = gateway.settings.lan;
                 return QStringList{
                     lan.dhcp ? "DHCP" : "static", lan.address, lan.mask, lan.router, lan.dns1, lan.dns2,
                     QString::number(lan.port),    lan.tftp};
             }},
            {"security_page",
             {{"pass_txt", u"中中中中"_qs, "confirm_pass_txt"},
              {"pass_txt", u"päss,w<&>中"_qs, "confirm_pass_txt"},
              {"pin_txt", u"12中4"_qs, nullptr, "PIN must be a 4 digit number."}},
             push([this] { app->pushContentView<SecuritySettingsView>(); }),
             [this] { return !textOf("security_page > email_name_ti").isEmpty(); },
             {"Sys_SetPassword", "Sys_SetPin", "Sys_SetRecoverMail"},
             [this] {
                 const sim::Settings &settings = gateway.settings;
                 return QStringList{settings.passwordDigest, settings.pinDigest, settings.recoveryMail};
             }},
        };
        if (connection) {
            forms.append({"gateway_editor",
                          {{"private_host_ip_ti", "999.1.1.1"},
                           {"host_ip_ti", "10.0.0.3,9"},
                           {"private_port_ti", "99999"},
                           {"port_ti", "96546"},
                           {"port_ti", "0"}},
                          push([this, connection] { app->pushContentView<EditSettingsView>(*connection); }),
                          [] { return true; },
                          {},
                          &SoakJourney::savedConnections});
        }
        if (mailer) {
            forms.append({"",
                          {{"host_ti", "10.0.0.3,9"},
                           {"host_ti", "999.1.1.1"},
                           {"port_ti", "99999"},
                           {"port_ti", "96546"},
                           {"port_ti", "0"}},
                          push([this, mailer] {
                              app->pushContentView<Dev_MessengerView>(
                                  DeviceViewData{DeviceDescriptorManager::Instance().extendDevice(*mailer)});
                          }),
                          [this] { return isEnabled("save_btn"); },
                          {"Sys_SetMailSettings"},
                          [this] {
                              return QStringList{gateway.settings.mail.server, gateway.settings.mail.port};
                          },
                          true});
        }
        return forms;
    }

    /// Their names, addresses, ports and passwords.
    static QStringList savedConnections()
    {
        QStringList connections;
        for (const Connection &each : PersistenceController::Instance().loadConnections(true)) {
            connections.append(QStringList{each.ConnectionName, each.Hostname.value_or(QString()),
                                           QString::number(each.Port.value_or(-1)),
                                           each.LocalHostName.value_or(QString()),
                                           QString::number(each.LocalPort.value_or(-1)), each.Password}
                                   .join(' '));
        }
        return connections;
    }

    /// Opens one of the gateway's own forms, types a value that can't work into one of its fields and taps
    /// Save, and Yes to any question. The app must say so, and send and store nothing. Then it leaves the
    /// form without saving.
    QString tryAGatewayForm()
    {
        const QList<QQuickItem *> items = itemsUnder(window().contentItem());
        const bool popupOpen = std::ranges::any_of(
            items, [](QQuickItem *item) { return item->inherits("QQuickPopupItem") && item->isVisible(); });
        if (mending.isActive() || !communications().IsConnected() || popupOpen)
            return {};
        const QList<GatewayForm> forms = gatewayForms();
        const GatewayForm &form = dice.pick(forms);
        const Impossible &value = dice.pick(form.values);
        const QString in = form.page[0] ? QString(form.page) + " > " : QString();
        const QStringList before = form.holds();

        const QPointer<View> view = form.open();
        const QString formName = view ? view->metaObject()->className() : QString();
        // The time a user takes to look at the form, in which it reads what it shows.
        passTime(2s);
        settle();
        QString done = QString("gateway form %1: ").arg(formName);
        if (!view || view != app->contentActiveView() || MessagePopup::Instance().isOpen()
            || !form.loaded()) {
            leaveGatewayForm(view, {});
            return done + "left, as it did not show what it reads";
        }

        QMap<QString, QString> kept;
        for (const char *field : {value.field, value.confirmation}) {
            // A confirmation shows once there is something to confirm.
            if (field)
                kept.insert(in + field, sees(in + field) ? textOf(in + field) : QString());
        }
        if (!isEnabled(in + value.field) && sees("dhcp_toggle"))
            tap("dhcp_toggle");
        for (const char *field : {value.field, value.confirmation}) {
            if (field)
                type(in + field, value.text);
        }
        const QString typed = textOf(in + value.field);
        done += QString("\"%1\" into \"%2\", which holds \"%3\"")
                    .arg(shown(value.text), value.field, shown(typed));
        tap(in + "save_btn");
        const MessagePopup &popup = MessagePopup::Instance();
        const QString said = popup.isOpen() ? popup.title() + ": " + popup.message() : QString();
        const QString refusal = !value.refusal.isEmpty()
                                    ? value.refusal
                                    : find(in + value.field).property("label").toString() + ": ";
        const bool refused = popup.isOpen() && !popup.isQuestion() && popup.message().startsWith(refusal);
        if (popup.isOpen() && popup.isYesNo())
            tap("Yes");
        passTime(2s);
        settle();
        done += said.isEmpty() ? ", and nothing was said" : QString(", and \"%1\" said").arg(shown(said));

        if (!refused) {
            ADD_FAILURE() << "At step " << step << ", the " << formName.toStdString() << " took \""
                          << shown(typed).toStdString() << "\" in \"" << value.field
                          << "\" without the refusal that starts \"" << refusal.toStdString() << "\"; "
                          << (said.isEmpty() ? std::string("it said nothing")
                                             : "it said \"" + said.toStdString() + '"');
        }
        leaveGatewayForm(view, kept);
        for (const QString &method : form.sends + QStringList{"Sys_Reboot"}) {
            const bool sent =
                std::ranges::any_of(gateway.server.requests(method), [&](const sim::Request &request) {
                    return !form.visited || request.values().contains(typed);
                });
            if (sent)
                ADD_FAILURE() << "At step " << step << ", \"" << shown(typed).toStdString() << "\" in \""
                              << value.field << "\" of the " << formName.toStdString() << " sent "
                              << method.toStdString();
        }
        const QStringList after = form.holds();
        if (form.visited ? after.contains(typed) && !before.contains(typed) : after != before)
            ADD_FAILURE() << "At step " << step << ", \"" << shown(typed).toStdString() << "\" in \""
                          << value.field << "\" of the " << formName.toStdString()
                          << " changed what the gateway or the saved connections hold";
        return done;
    }

    /// As a user leaves without saving: back, No to the question, OK to a refusal; and if the form still
    /// holds on to what was typed, the fields as they were, and back again. A wait that the form shows is
    /// waited out, for as long as a save may wait for its answer. Where Back leaves more than the form, as
    /// the tablet's settings do, every editor with changes on the way asks in turn, and hears No too; one
    /// that asks again after its No is a fault.
    void leaveGatewayForm(const QPointer<View> &view, const QMap<QString, QString> &kept)
    {
        const MessagePopup &popup = MessagePopup::Instance();
        const auto isShown = [&] { return view && view == app->contentActiveView(); };
        const auto shownView = [this] {
            return QString(app->contentActiveView()->metaObject()->className());
        };
        QStringList tried;
        QList<QPointer<View>> declined;
        int escapes = 0;
        int waited = 0;
        while (escapes < 6 && tried.size() < 60 && waited < 30 && (popup.isOpen() || isShown())) {
            if (popup.isOpen() && popup.isBusy()) {
                passTime(1s);
                settle();
                ++waited;
                continue;
            }
            if (popup.isOpen()) {
                View *over = app->contentActiveView();
                const char *answer = popup.isYesNo() ? "No" : "OK";
                tried.append(
                    QString("%1 to \"%2\" over the %3").arg(answer, shown(popup.message()), shownView()));
                if (popup.isYesNo() && declined.contains(over)) {
                    ADD_FAILURE() << "At step " << step << ", the " << shownView().toStdString()
                                  << " asks again after its No: " << tried.join("; ").toStdString();
                    return;
                }
                if (popup.isYesNo())
                    declined.append(over);
                tap(answer);
            } else {
                if (escapes >= 2) {
                    for (auto each = kept.begin(); each != kept.end(); ++each)
                        type(each.key(), each.value());
                }
                tried.append("Escape on the " + shownView());
                ++escapes;
                press(Qt::Key_Escape);
            }
        }
        if (popup.isOpen() || isShown()) {
            ADD_FAILURE() << "At step " << step << ", the "
                          << (view ? view->metaObject()->className() : "form")
                          << " could not be left without saving: "
                          << (popup.isOpen()
                                  ? "\"" + popup.message().toStdString() + "\" stays open over the "
                                  : std::string("it stays, as the "))
                          << shownView().toStdString() << ", after " << waited << " s of waits and "
                          << tried.join("; ").toStdString();
        }
    }

    struct Weighted
    {
        const char *kind;
        int weight;
    };

    /// One of the kinds that the plan includes, each as likely as its weight; none if it includes none.
    QString pickKind(std::initializer_list<Weighted> choices)
    {
        QStringList kinds;
        for (const Weighted &choice : choices) {
            for (int i = 0; plan.includes(choice.kind) && i < choice.weight; ++i)
                kinds += choice.kind;
        }
        return kinds.isEmpty() ? QString() : dice.pick(kinds);
    }

    /// Follows a deliberate tap, or a drag from a row: the pages that its input opens, and the user's
    /// requests that are queued from now until `DEED_REACH` after the input, or until a step of another kind.
    void beginAct(bool rowDrag)
    {
        deed = Deed{.step = step,
                    .rowDrag = rowDrag,
                    .from = Clock::elapsed(),
                    .received = gateway.server.requests().size()};
        deedListener = std::make_unique<QObject>();
        for (Navigator *navigator : {app->ContentViewNavigator(), app->MenuViewNavigator()}) {
            if (!navigator)
                continue;
            deed->before.insert(navigator, {navigator->depth(), navigator->activeView()});
            QObject::connect(navigator, &Navigator::activeViewChanged, deedListener.get(),
                             [this, navigator] { notePage(*navigator); });
        }
    }

    /// A page opens as a view goes onto its navigator, or takes the place of the one on display.
    void notePage(const Navigator &navigator)
    {
        if (!deed || deed->pagesDone)
            return;
        // Between a view's going and the one beneath coming back there is none.
        if (!navigator.activeView())
            return;
        auto &[depth, view] = deed->before[&navigator];
        const qsizetype now = navigator.depth();
        // Nor is the app's going home by itself, as it does once a link that it was asked to make is made.
        const bool wentHome = now <= 1 && !UserInput::isActive();
        if (navigator.activeView() != view && now >= depth && !wentHome) {
            const QString name = navigator.activeView()->metaObject()->className();
            for (qsizetype i = 0; i < std::max<qsizetype>(now - depth, 1); ++i)
                deed->opened[&navigator].append(name);
        }
        depth = now;
        view = navigator.activeView();
    }

    /// A deliberate tap, however many times the finger came down, sends each of the user's requests once
    /// and opens one page at most; a drag from a row sends nothing and opens nothing.
    void checkDeed()
    {
        std::optional<Deed> done = std::exchange(deed, std::nullopt);
        deedListener.reset();
        if (!done || done->what.isEmpty() || !plan.includes(ONCE) || HasFailure())
            return;
        const std::string what = done->what.toStdString();
        QStringList pages;
        for (const QStringList &views : std::as_const(done->opened)) {
            if (views.size() > (done->rowDrag ? 0 : 1))
                pages += views;
        }
        if (!pages.isEmpty())
            ADD_FAILURE() << "At step " << done->step << ", " << what << " opened " << pages.size()
                          << " pages: " << pages.join(", ").toStdString();
        if (done->rowDrag && !done->sent.isEmpty())
            ADD_FAILURE() << "At step " << done->step << ", " << what << " sent "
                          << done->told.join(", ").toStdString();
        for (auto each = done->sent.cbegin(); !done->rowDrag && !done->steps && each != done->sent.cend();
             ++each) {
            if (done->alike.contains(each.key())
                || each.value() <= (done->twice.contains(each.key()) ? 2 : 1))
                continue;
            // What the gateway got of it tells a request sent twice from one that is still on its way.
            const QList<sim::Request> since = gateway.server.requests().mid(done->received);
            const auto received = std::ranges::count_if(since, [&](const sim::Request &request) {
                return Queued{.method = request.method, .values = request.values()}.told()
                       == each.key().toStdString();
            });
            ADD_FAILURE() << "At step " << done->step << ", " << what << " sent " << each.key().toStdString()
                          << " " << each.value() << " times: " << done->told.join(", ").toStdString()
                          << "; the gateway has received it " << received << " times since";
        }
    }

    /// Time that a user takes between steps: mostly a moment, now and then a while.
    void pause()
    {
        const int roll = dice.below(100);
        const Milliseconds duration = roll < 70   ? Milliseconds(dice.between(50, 1500))
                                      : roll < 95 ? Milliseconds(dice.between(1500, 8000))
                                                  : Milliseconds(dice.between(8000, 40000));
        // An app busy for as long as the time that passes would be a hang to its user too.
        watchdog.arm(HANG_TIME + duration, "the wait after step " + std::to_string(step));
        idle(duration);
        watchdog.disarm();
    }

    /// Lets time pass as it does on a screen, which draws all along: a view that opened meanwhile builds its
    /// rows, and they read their devices, while the time passes, not only at its end.
    void idle(Milliseconds duration)
    {
        for (Milliseconds left = duration; left > 0ms; left -= FRAME_GAP) {
            passTime(std::min(left, FRAME_GAP));
            settle();
        }
    }

    /// Lets time pass, and looks at the app's link at every moment at which something happens.
    void passTime(Milliseconds duration)
    {
        std::ignore = clock.advanceUntil(
            [this] {
                observeLink();
                return false;
            },
            duration);
    }

    // Where to act

    QPoint somewhere() { return {dice.below(window().width()), dice.below(window().height())}; }

    QPoint inside(QPoint point) const
    {
        return {std::clamp(point.x(), 0, window().width() - 1),
                std::clamp(point.y(), 0, window().height() - 1)};
    }

    static QPoint middleOf(const QQuickItem &item)
    {
        return item.mapToScene(item.boundingRect().center()).toPoint();
    }

    static QString nameOf(const QQuickItem &item)
    {
        for (const QString &name : {item.objectName(), item.property("text").toString()}) {
            if (!name.isEmpty())
                return name;
        }
        // Without the number that QML gives each type in the order met.
        return QString(item.metaObject()->className()).section("_QML", 0, 0);
    }

    template<typename T>
    static T *around(const QQuickItem &item, const char *property)
    {
        for (const QQuickItem *at = &item; at; at = at->parentItem()) {
            if (auto *found = qobject_cast<T *>(at->property(property).value<QObject *>()))
                return found;
        }
        return nullptr;
    }

    static bool isInPopup(const QQuickItem &item)
    {
        for (const QQuickItem *at = &item; at; at = at->parentItem()) {
            if (at->inherits("QQuickPopupItem"))
                return true;
        }
        return false;
    }

    static EditorView *editorOf(const QQuickItem &item) { return around<EditorView>(item, "frameOf"); }

    /// What would end the soak's gateway, or take the app to another: those stay untouched.
    static bool isForbidden(const QQuickItem &item)
    {
        static const QStringList names = {"soft_reset",     "hard_reset",       "factory_reset",
                                          "upgrade_server", "recover_password", "leave_rejoin",
                                          "camera",         "file_picker"};
        static const QStringList words = {"Restart", "Upgrade", "Reset", "Leave and rejoin"};
        static const QStringList views = {
            "DiscoverGatewaysView", "EditSettingsView", "ServerSettingsView", "NetworkSettingsView",
            "SecuritySettingsView", "AccountView",      "GatewayListView",    "SettingsView"};
        for (const QQuickItem *at = &item; at; at = at->parentItem()) {
            const QString text = at->property("text").toString();
            if (names.contains(at->objectName())
                || std::ranges::any_of(words, [&](const QString &word) { return text.startsWith(word); }))
                return true;
        }
        const View *view = around<View>(item, "frameOf");
        return view && views.contains(view->metaObject()->className());
    }

    static bool isSave(const QQuickItem &item)
    {
        return item.objectName().contains("save") || item.property("text").toString() == "Save";
    }

    // What the checks remember

    /// The device whose control `item` is, or lies on.
    std::optional<quint16> deviceOf(const QQuickItem &item) const
    {
        for (const QQuickItem *at = &item; at; at = at->parentItem()) {
            if (const auto *host = qobject_cast<const ControlHost *>(at); host && host->control())
                return quint16(host->control()->Component().ParentExtendedDevice().deviceAddress);
            if (const auto *row =
                    qobject_cast<DeviceItemRenderer *>(at->property("device").value<QObject *>()))
                return quint16(row->record().deviceAddress);
            if (const auto *view =
                    qobject_cast<DeviceView *>(at->property("deviceView").value<QObject *>())) {
                if (const sim::Device *device = gateway.findDevice(view->deviceName()))
                    return device->node.address;
            }
        }
        // A view of one device, such as its editor, and its menu, which opens over it.
        const View *view = around<View>(item, "frameOf");
        if (!view && isInPopup(item))
            view = app->contentActiveView();
        if (const auto *deviceView = qobject_cast<const DeviceView *>(view)) {
            if (const sim::Device *device = gateway.findDevice(deviceView->deviceName()))
                return device->node.address;
        }
        // An editor of one control, such as an I/O module's channel, which saves through it.
        if (const auto *control =
                view ? qobject_cast<Tmpl_ComponentTemplate *>(view->property("control").value<QObject *>())
                     : nullptr)
            return quint16(control->Component().ParentExtendedDevice().deviceAddress);
        bool isNumber = false;
        const QString key = view ? view->recordKey() : QString();
        const uint address = key.section(' ', 1).toUInt(&isNumber, 0);
        if (key.startsWith("device ") && isNumber)
            return quint16(address);
        return std::nullopt;
    }

    /// Names the device whose control the step works, if any.
    QString noteDeliberate(const QQuickItem &item)
    {
        const std::optional<quint16> address = deviceOf(item);
        if (!address)
            return {};
        touches[*address] = {Clock::elapsed(), step};
        const sim::Device *device = gateway.findDevice(*address);
        return QString(" of \"%1\"").arg(device ? device->node.name : QString::number(*address));
    }

    /// A save button, or Yes to an editor's question, which is in a popup over it.
    void noteSave(const QQuickItem &item)
    {
        EditorView *editor = editorOf(item);
        if (!editor)
            editor = qobject_cast<EditorView *>(app->contentActiveView());
        saving = editor;
        savedAt = step;
        if (edit && edit->editor == editor)
            edit->saved = true;
    }

    void noteTyping(EditorView *editor, const QQuickItem &field, const QString &before)
    {
        const bool again = edit && edit->editor == editor && edit->field == &field;
        const QString original = again ? edit->original : before;
        const QString text = field.property("text").toString();
        // Typed back to what it held, the field is as the user found it, and leaving it needs no question.
        if (text == original) {
            if (again)
                edit.reset();
            return;
        }
        edit = TypedEdit{.editor = editor,
                         .name = editor->metaObject()->className(),
                         .field = &field,
                         .original = original,
                         .text = text,
                         .step = step,
                         .changed = editor->isChanged(),
                         .afterSave = editor == saving};
    }

    /// How long the gateway was up and quick between the two times.
    Milliseconds uptime(Milliseconds from, Milliseconds to) const
    {
        Milliseconds up = to - from;
        for (auto [start, end] : outages) {
            const Milliseconds until = end.value_or(to);
            if (start < to && until > from)
                up -= std::min(until, to) - std::max(start, from);
        }
        return up;
    }

    /// Every frame that the app sends by itself to the sample home's devices, as it shows them all.
    void learnAutomaticCommands()
    {
        openArea();
        QQuickItem &list = find("device_list");
        for (int row = 0; row < list.property("count").toInt(); row += 2) {
            QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
            clock.advance(DeviceItemRenderer::DWELL_TIME);
            finishRequests();
        }
        for (const sim::Request &request : gateway.server.requests("Node_ClusterCommand"))
            automatic.insert(Command::of(request).signature());
        press(Qt::Key_Escape);
        clock.advance(5s);
        gateway.server.forgetRequests();
        log.add(QString("learnt %1 frames that the app sends by itself").arg(automatic.size()));
    }

    // The troubles

    void trouble()
    {
        if (mending.isActive())
            return;
        const QString kind =
            pickKind({{FREEZE, 3}, {KILL, 3}, {SLOW, 2}, {SLOW_SPELL, 2}, {REFUSE, 2}, {CUT, 2}});
        if (kind.isEmpty())
            return;
        const auto outage = Milliseconds(dice.between(1000, int(Milliseconds(plan.longestOutage).count())));
        const auto lasting = Milliseconds(dice.between(10'000, 120'000));
        QString refused;
        QString span;
        if (kind == FREEZE) {
            gateway.server.freeze();
            goDown(true);
            mending.startOnce(outage, [this] { mend(); });
        } else if (kind == KILL) {
            gateway.server.setOnline(false);
            goDown(true);
            mending.startOnce(outage, [this] { mend(); });
        } else if (kind == SLOW) {
            setLatency(2s);
            // Commands then queue behind the reads, each 2 s long, so it counts as an outage.
            goDown(false);
            mending.startOnce(lasting, [this] { mend(); });
        } else if (kind == SLOW_SPELL) {
            // A link that crawls for minutes, as a congested network does: every reply takes its time.
            const auto reply = Milliseconds(dice.between(1500, 3000));
            const auto spell = Milliseconds(dice.between(60'000, 300'000));
            setLatency(reply);
            goDown(false);
            mending.startOnce(spell, [this] { mend(); });
            span = QString(" of %1 a reply for %2").arg(seconds(reply), seconds(spell));
        } else if (kind == REFUSE) {
            // Never the login: a refused password is, rightly, not tried again.
            static const QStringList methods = {
                "Node_ClusterCommand", "Areas_EditArea",       "Scene_GetScenes",
                "Action_GetActions",   "Node_GetAllNodesJson", "Scene_StoreScene",
                "Areas_GetAreas",      "Node_SetNodeInfo",     "Action_EditAction"};
            refused = dice.pick(methods);
            gateway.server.faults.refuse(refused, sim::ALWAYS);
            mending.startOnce(lasting, [this] { mend(); });
        } else {
            gateway.server.closeLinks();
        }
        if (kind != CUT && kind != SLOW_SPELL)
            span = " for " + seconds(kind == SLOW || kind == REFUSE ? lasting : outage);
        log.add(
            QString("#%1 %2 gateway: %3%4%5")
                .arg(step)
                .arg(seconds(Clock::elapsed()), kind, refused.isEmpty() ? QString() : " " + refused, span));
    }

    /// A frozen or killed gateway is away; a slow one is there, but commands wait behind its replies.
    void goDown(bool away)
    {
        outages.append({Clock::elapsed(), std::nullopt});
        gatewayAway = away;
    }

    void setLatency(Milliseconds latency)
    {
        gateway.server.setLatency(latency);
        replyTime = latency;
        replyTimeSince = Clock::elapsed();
    }

    void mend()
    {
        mending.stop();
        if (!outages.isEmpty() && !outages.last().second)
            outages.last().second = Clock::elapsed();
        gatewayAway = false;
        gateway.server.thaw();
        gateway.server.setOnline(true);
        if (replyTime != 0ms)
            setLatency(0ms);
        gateway.server.faults.clear();
    }

    // The link, as the checks at every moment see it

    /// A request that the app queued, as the soak saw it.
    struct Queued
    {
        qint64 id = 0;
        QString method;
        QStringList values;
        bool read = false; ///< The app's own: a state read, a poll, a read-back or a step of a list walk.
        /// As the app marked it, when the soak saw it in the link; else `read` is told from the frame.
        std::optional<Urgency> urgency;
        Milliseconds queued{0};
        /// The step whose deliberate command or save it is.
        std::optional<qint64> step;
        bool login = false;

        QString key() const { return method + '(' + values.join(',') + ')'; }

        /// The device that a request names first, if it is one.
        quint16 device() const
        {
            return quint16(values.value(method == "Node_ClusterCommand" ? 1 : 0).toUInt());
        }

        /// As a failure tells it: the values of what may carry a secret stay out.
        std::string told() const
        {
            static const QStringList secret = {"Sys_Authenticate",    "Sys_SetPassword",
                                               "Sys_SetPin",          "Sys_RecoverPwd",
                                               "Sys_SetMailSettings", "Sys_SetDYNSettings"};
            return (secret.contains(method) ? method : shown(key())).toStdString();
        }
    };

    /// A spinner on screen, since when, and since when every request that it may wait for has been sent:
    /// those queued before it came, or just after; for a device's spinner, every one to its device.
    struct Spell
    {
        QPointer<const QQuickItem> spinner;
        Milliseconds since{0};
        std::optional<Milliseconds> sent;
        QString where;
        Milliseconds limit{0};
        std::optional<quint16> device;
        /// What a list's page reads its list with, one request after the answer to the one before.
        QStringList reads;
    };

    /// A request that the link failed as unanswered.
    struct Silence
    {
        Milliseconds at{0};
        QString method;
        bool sent = false;
    };

    /// Whether a request is the app's own, as its frame tells, for one that the soak did not see the app
    /// mark: a ZigBee cluster's own command is a read only when the app sends it by itself.
    bool isRead(const QString &method, const QStringList &values) const
    {
        if (method == "Node_ClusterCommand") {
            const Command command = Command::of(values);
            return command.isRead() || automatic.contains(command.signature());
        }
        return method.contains("_Get") || method.startsWith("Sys_Ping") || method == "Node_BindTableRequest";
    }

    Queued queuedFrom(const QString &method, const QStringList &values, std::optional<Urgency> urgency)
    {
        return {.id = ++queuedCount,
                .method = method,
                .values = values,
                .read = urgency ? *urgency != Urgency::Asked : isRead(method, values),
                .urgency = urgency,
                .queued = Clock::elapsed(),
                .login = method == "Sys_Authenticate"};
    }

    /// A request that the link sent, and whom the app marked it for.
    struct Sent
    {
        QString id;
        QString method;
        QStringList values;
        Urgency urgency;
        /// As the soak last saw it in the queue, if it did: on its way it is in neither.
        std::optional<Queued> queued;
        Milliseconds at{0};
    };

    /// The request as the link sent it, and whom the app sent it for.
    std::optional<Sent> sentAs(const sim::Request &request)
    {
        const auto same = std::ranges::find_if(sentLog, [&](const Sent &sent) {
            return sent.id == request.id.value_or(QString()) && sent.method == request.method
                   && sent.values == request.values();
        });
        if (same == sentLog.end())
            return std::nullopt;
        Sent sent = std::move(*same);
        // The gateway gets them in the order sent; those before it were lost with their link.
        sentLog.erase(sentLog.begin(), same + 1);
        return sent;
    }

    /// Follows what the link says of its requests' sending and answers: it sends one at a time.
    void watchTheLink()
    {
        using Events = VelluneCommunicationEvent;
        CommunicationsController &link = communications();
        // Ahead of the views, which may tell of a silence as they hear of it.
        const Delivery first{.priority = 1000};
        link.subscribe(
            Events::REQUEST_SENT, &listener,
            [this](const QString &method) {
                inFlight = method;
                const auto sent = communications().requestInFlight();
                const std::optional<sim::Request> request =
                    sent ? sim::Request::parse(sent->first.toUtf8()) : std::nullopt;
                if (!request)
                    return;
                Sent left{.id = request->id.value_or(QString()),
                          .method = request->method,
                          .values = request->values(),
                          .urgency = sent->second,
                          .at = Clock::elapsed()};
                const auto seen = std::ranges::find_if(queued, [&](const Queued &each) {
                    return each.method == left.method && each.values == left.values;
                });
                if (seen != queued.end()) {
                    left.queued = *seen;
                    queued.erase(seen);
                }
                sentLog.append(std::move(left));
            },
            first);
        for (const Event<QString> end : {Events::REQUEST_ANSWERED, Events::REQUEST_FAILED}) {
            link.subscribe(
                end, &listener,
                [this](const QString &method) {
                    if (inFlight == method)
                        inFlight.reset();
                },
                first);
        }
        link.subscribe(
            Events::REQUEST_UNANSWERED, &listener,
            [this](const QString &method) {
                silences.append({Clock::elapsed(), method, inFlight == method});
                if (inFlight == method)
                    inFlight.reset();
            },
            first);
        QObject::connect(&MessagePopup::Instance(), &MessagePopup::changed, &listener, [this] {
            const MessagePopup &popup = MessagePopup::Instance();
            const QString told = popup.isOpen() ? popup.title() + '\n' + popup.message() : QString();
            if (std::exchange(popupShown, told) != told)
                checkNoAnswer();
        });
    }

    /// Looks at the link's queue and at what the gateway has received since the last look, and checks what
    /// must hold at every moment. `afterStep` says that what is new in the queue came of the step's input.
    void observeLink(bool afterStep = false)
    {
        QList<Queued> before = std::move(queued);
        queued.clear();
        const auto take = [&before](const QString &method,
                                    const QStringList &values) -> std::optional<Queued> {
            const auto same = std::ranges::find_if(
                before, [&](const Queued &each) { return each.method == method && each.values == values; });
            if (same == before.end())
                return std::nullopt;
            const Queued found = *same;
            before.erase(same);
            return found;
        };
        // What went out first, so that a request queued again since is told from the one that went.
        const QList<sim::Request> received = gateway.server.requests().mid(requestsSeen);
        requestsSeen += received.size();
        for (const sim::Request &request : received) {
            const QStringList values = request.values();
            // Else it was queued and sent between two looks, as in a turn of the wheel, at a time unknown.
            std::optional<Sent> left = sentAs(request);
            const std::optional<Urgency> urgency = left ? std::optional(left->urgency) : std::nullopt;
            // One that went between two looks is none of those seen queued, which may hold its twin.
            std::optional<Queued> sent = left ? left->queued : take(request.method, values);
            if (!sent) {
                sent = queuedFrom(request.method, values, urgency);
                sent->queued = -1ms;
                // A frozen gateway gets what was sent meanwhile only as it thaws.
                noteDeed(*sent, left ? "sent between looks" : "received unseen",
                         left ? left->at : Clock::elapsed());
            } else if (urgency && !sent->urgency) {
                sent->urgency = urgency;
                sent->read = *urgency != Urgency::Asked;
            }
            if (request.method == "Node_ClusterCommand")
                commands.append({Command::of(request), request.received, sent->read});
            noteSent(*sent, request.received);
        }
        const QStringList texts = communications().queuedRequests();
        const QList<Urgency> urgencies = communications().queuedUrgencies();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const std::optional<sim::Request> request = sim::Request::parse(texts[i].toUtf8());
            if (!request)
                continue;
            std::optional<Queued> waiting = take(request->method, request->values());
            if (!waiting) {
                waiting = queuedFrom(request->method, request->values(),
                                     i < urgencies.size() ? std::optional(urgencies[i]) : std::nullopt);
                noteDeliberate(*waiting, afterStep);
                noteDeed(*waiting, "seen queued");
            }
            queued.append(*waiting);
        }
        checkRepeats();
        checkWaitLimits();
    }

    /// The user's own request, queued or sent `at` a time while a deed is followed: from its input until
    /// `DEED_REACH` after it. `how` says how the soak came to know of it, for a failure to tell.
    void noteDeed(const Queued &request, const char *how, Milliseconds at = Clock::elapsed())
    {
        if (!deed || request.read || request.login)
            return;
        if (at < deed->from || (deed->until && at > *deed->until))
            return;
        // A control that waits for the finger to rest sends what an earlier step's touch asked for.
        if (request.method == "Node_ClusterCommand") {
            const auto touch = touches.constFind(Command::of(request.values).address);
            if (touch != touches.cend() && touch->step < deed->step && uptime(touch->at, at) <= TOUCH_REACH)
                return;
        }
        // As a failure tells it, without what may be a secret.
        const QString told = QString::fromStdString(request.told());
        if (isSentTwiceByDesign(request))
            deed->twice.insert(told);
        // A module's memory is written a byte at a time, its cell set by the peek before: two cells given the
        // same byte get the same frame.
        if (isMemoryWrite(request))
            deed->alike.insert(told);
        ++deed->sent[told];
        deed->told.append(QString("%1 at %2 (%3)").arg(told, seconds(at), how));
    }

    /// A QKFlora controller's program change sends the program's stop frame first in both directions, so
    /// that switching a program off sends it twice. A write to a module's memory peeks its cell twice: to
    /// address the poke, and to read the byte back; and each access of a tap may set the memory's page first.
    /// A write of one byte into a module's memory, to the cell that the peek before it addressed.
    bool isMemoryWrite(const Queued &request) const
    {
        constexpr int POKE = 0x29;
        if (request.method != "Node_ClusterCommand")
            return false;
        const Command command = Command::of(request.values);
        return dynamic_cast<const sim::MemoryDevice *>(gateway.findDevice(command.address))
               && command.payload.startsWith(QString("[%1,").arg(POKE));
    }

    bool isSentTwiceByDesign(const Queued &request) const
    {
        constexpr int PROGRAM_OFF = 0x43, SET_PAGE = 0x28, PEEK = 0x2B;
        if (request.method != "Node_ClusterCommand")
            return false;
        const Command command = Command::of(request.values);
        const sim::Device *device = gateway.findDevice(command.address);
        const auto starts = [&](int code) { return command.payload.startsWith(QString("[%1,").arg(code)); };
        return (dynamic_cast<const sim::Flora *>(device) && starts(PROGRAM_OFF))
               || (dynamic_cast<const sim::MemoryDevice *>(device) && (starts(PEEK) || starts(SET_PAGE)));
    }

    /// A command that a deliberate touch explains, or what a save tapped in this step sends.
    void noteDeliberate(Queued &request, bool afterStep)
    {
        if (request.read)
            return;
        if (request.method == "Node_ClusterCommand") {
            const Command command = Command::of(request.values);
            const auto touch = touches.find(command.address);
            if (!automatic.contains(command.signature()) && touch != touches.end()
                && uptime(touch->at, request.queued) <= TOUCH_REACH)
                request.step = touch->step;
        } else if (afterStep && savedAt == step) {
            request.step = step;
        }
    }

    /// A deliberate request waits for the one in flight and for the user's own before it, but for no read.
    void noteSent(const Queued &request, Milliseconds at)
    {
        // A list's page counts its limit again from each sending of one of its reads, seen queued or not.
        for (Spell &spell : spells) {
            if (spell.sent && !spell.device && spell.reads.contains(request.method))
                spell.sent = std::max(*spell.sent, at);
        }
        if (request.step && request.queued >= 0ms && plan.includes(QUEUE) && replyTime >= SLOW_REPLY
            && request.queued >= replyTimeSince && !HasFailure()) {
            Milliseconds from = request.queued;
            const bool aheadByRight =
                lastSent && !lastSent->read && (lastSent->login || lastSent->queued <= request.queued);
            if (aheadByRight)
                from = std::max(from, lastSentAt + replyTime);
            if (at - from > replyTime * 3 / 2)
                ADD_FAILURE() << "At step " << step << ", the " << request.told() << " of step "
                              << *request.step << " reached the gateway "
                              << seconds(at - request.queued).toStdString() << " after it was queued, at "
                              << seconds(request.queued).toStdString() << ", where a reply takes "
                              << seconds(replyTime).toStdString() << "; it went after "
                              << (lastSent ? lastSent->told() : std::string("nothing")) << ", sent at "
                              << seconds(lastSentAt).toStdString();
        }
        lastSent = request;
        lastSentAt = at;
    }

    /// No read waits in the queue twice with the same arguments, unless a request that it may not join lies
    /// between, such as one that the app marks as never joined, whose answer may change what the read reads,
    /// or it is one of the frames that go twice by design.
    void checkRepeats()
    {
        if (!plan.includes(REPEATS) || HasFailure())
            return;
        QHash<QString, int> reads;
        for (const Queued &request : queued) {
            const bool joins = request.urgency ? *request.urgency == Urgency::Own : request.read;
            if (!joins)
                reads.clear();
            if (joins && !isSentTwiceByDesign(request) && ++reads[request.key()] == 2) {
                const qsizetype times = std::ranges::count_if(
                    queued, [&](const Queued &each) { return each.key() == request.key(); });
                std::string all;
                for (const Queued &each : queued)
                    all += (all.empty() ? "" : ", ") + each.told();
                // What lies between the two tells why the second did not join the first.
                ADD_FAILURE() << "At step " << step << ", the link's queue holds " << request.told() << " "
                              << times << " times, among " << queued.size() << " requests: " << all;
                return;
            }
        }
    }

    /// "No answer" is told only of a request that was sent and met silence.
    void checkNoAnswer()
    {
        const MessagePopup &popup = MessagePopup::Instance();
        if (!plan.includes(UNSENT) || HasFailure() || !popup.isOpen() || popup.title() != AwaitedAnswer::TITLE
            || !popup.message().startsWith(AwaitedAnswer::text().section(' ', 0, 4)))
            return;
        const Milliseconds now = Clock::elapsed();
        silences.removeIf([now](const Silence &silence) { return silence.at < now; });
        if (std::ranges::any_of(silences, &Silence::sent))
            return;
        if (!silences.isEmpty()) {
            ADD_FAILURE() << "At step " << step << ", \"" << popup.message().toStdString()
                          << "\" is told as the link fails " << silences.first().method.toStdString()
                          << ", which it never sent, as unanswered";
            return;
        }
        // Else a limit has run out: the wait began as its request was queued.
        const auto waitedFor = [now](const Queued &request) {
            return std::ranges::any_of(ANSWER_LIMITS,
                                       [&](Milliseconds limit) { return now - request.queued == limit; });
        };
        for (const Queued &request : queued) {
            if (!request.read && waitedFor(request)) {
                ADD_FAILURE() << "At step " << step << ", \"" << popup.message().toStdString()
                              << "\" is told " << seconds(now - request.queued).toStdString() << " after the "
                              << request.told() << " was queued, which still waits in the queue behind "
                              << aheadOf(request);
                return;
            }
        }
        if (inFlight && lastSent && !lastSent->read && waitedFor(*lastSent))
            ADD_FAILURE() << "At step " << step << ", \"" << popup.message().toStdString() << "\" is told "
                          << seconds(now - lastSent->queued).toStdString() << " after the "
                          << lastSent->told() << " was queued, which was sent only "
                          << seconds(now - lastSentAt).toStdString() << " ago and awaits its answer";
    }

    /// What the queue holds before `request`, and what is in flight.
    std::string aheadOf(const Queued &request) const
    {
        QStringList ahead;
        for (const Queued &each : queued) {
            if (each.id == request.id)
                break;
            ahead.append(each.method);
        }
        return QString("%1 requests (%2), with %3 in flight")
            .arg(ahead.size())
            .arg(ahead.join(", "), inFlight.value_or("nothing"))
            .toStdString();
    }

    /// Every spinner, the busy strips' too, goes within its limit and a second of its request's sending,
    /// while the gateway is there and the app connected.
    void checkWaitLimits()
    {
        if (!plan.includes(WAIT_LIMITS) || HasFailure())
            return;
        const Milliseconds now = Clock::elapsed();
        const bool pausing = gatewayAway || !communications().IsConnected();
        QHash<QString, Spell> seen;
        for (QQuickItem *item : itemsUnder(window().contentItem())) {
            if (item->objectName() != "busy_indicator" || !item->isVisible())
                continue;
            const QString where = besideSpinner(*item);
            const QString key = QString::number(quintptr(item), 16) + ' ' + where;
            // Another spinner may come where one went, at its address.
            const auto known = spells.constFind(key);
            Spell spell =
                known != spells.cend() && known->spinner == item ? *known : startSpell(*item, where);
            // A strip stays where the pages that it tells of change, as in the home's tabs or a new layout.
            if (!spell.device)
                spell.reads = listReadsOf(viewOf(*item));
            if (pausing)
                spell = {.spinner = item,
                         .since = now,
                         .where = where,
                         .limit = spell.limit,
                         .device = spell.device};
            seen.insert(key, spell);
        }
        spells = seen;
        for (Spell &spell : spells) {
            // Until then its own request may still wait in the queue, and its time has not begun. A device
            // is read again and again, and its spinner waits for the latest.
            const Milliseconds upTo = spell.since + SPINNER_LAG;
            const bool waiting = std::ranges::any_of(queued, [&](const Queued &request) {
                return request.queued <= upTo
                       || (spell.device ? request.device() == spell.device
                                        : spell.reads.contains(request.method));
            });
            if (waiting || now < upTo) {
                spell.sent.reset();
                continue;
            }
            if (!spell.sent)
                spell.sent = now;
            if (now - *spell.sent > spell.limit + WAIT_GRACE) {
                ADD_FAILURE() << "At step " << step << ", a spinner beside \""
                              << shown(spell.where).toStdString() << "\""
                              << (spell.device ? " of device " + std::to_string(*spell.device)
                                               : std::string())
                              << " has shown since " << seconds(spell.since).toStdString() << ", "
                              << seconds(now - *spell.sent).toStdString()
                              << " after every request queued by then had gone, where its limit is "
                              << seconds(spell.limit).toStdString() << "; it waits for "
                              << (spell.reads.isEmpty() ? QString("what was queued") : spell.reads.join(", "))
                                     .toStdString()
                              << ", and the link holds " << aheadOf(Queued{}) << ", the last sent "
                              << (lastSent ? lastSent->told() : std::string("none")) << " at "
                              << seconds(lastSentAt).toStdString();
                return;
            }
        }
    }

    Spell startSpell(const QQuickItem &spinner, const QString &where) const
    {
        const Milliseconds now = Clock::elapsed();
        Spell spell{.spinner = &spinner,
                    .since = now,
                    .where = where,
                    .limit = BoundedWait::LIMIT,
                    .device = deviceOf(spinner)};
        const View *view = viewOf(spinner);
        // Its save waits that long for the gateway's answers.
        if (qobject_cast<const SecuritySettingsView *>(view))
            spell.limit = 31s;
        spell.reads = listReadsOf(view);
        return spell;
    }

    const View *viewOf(const QQuickItem &spinner) const
    {
        const View *view = around<View>(spinner, "frameOf");
        return !view && isInPopup(spinner) ? app->contentActiveView() : view;
    }

    /// A list's page waits for each of its list's reads from its sending, the next one asked only once the
    /// gateway has answered the one before.
    static QStringList listReadsOf(const View *view)
    {
        if (view && view->embeddedView())
            view = view->embeddedView();
        if (qobject_cast<const ActionsView *>(view) || qobject_cast<const EditActionView *>(view))
            return CommunicationsController::ACTION_READS;
        if (qobject_cast<const ScenesView *>(view))
            return CommunicationsController::SCENE_READS;
        // The areas come first, after the gateway's version once the link is made, and then the devices.
        if (qobject_cast<const AreasView *>(view))
            return QStringList{"Sys_GetFWVersion", "Areas_GetAreas", "Areas_GetArea"}
                   + CommunicationsController::DEVICE_READS;
        if (qobject_cast<const GatewayListView *>(view) || qobject_cast<const AreaDeviceRelationView *>(view))
            return QStringList{"Sys_GetFWVersion"} + CommunicationsController::DEVICE_READS;
        return {};
    }

    /// What a spinner's strip or popup says beside it.
    static QString besideSpinner(const QQuickItem &spinner)
    {
        QStringList texts;
        QQuickItem *near = spinner.parentItem();
        for (int up = 0; near && texts.isEmpty() && up < 2; ++up, near = near->parentItem()) {
            for (const QQuickItem *item : itemsUnder(near)) {
                const QString text = item->property("text").toString();
                if (item->isVisible() && !text.isEmpty() && item->inherits("QQuickText"))
                    texts.append(text);
            }
        }
        return texts.join(" ");
    }

    // The checks

    void checkCommands()
    {
        if (!plan.includes(COMMANDS))
            return;
        observeLink();
        for (const auto &[command, received, read] : std::exchange(commands, {})) {
            // Some frames that the app sends by itself, as it shows its rows, it marks as asked.
            if (read || automatic.contains(command.signature()))
                continue;
            const auto touch = touches.find(command.address);
            const bool explained = touch != touches.end() && uptime(touch->at, received) <= TOUCH_REACH;
            if (!explained) {
                const sim::Device *device = gateway.findDevice(command.address);
                ADD_FAILURE() << "After step " << step << ", \""
                              << (device ? device->node.name : QString()).toStdString()
                              << "\" got a command that no deliberate step explains at "
                              << seconds(received).toStdString() << ": " << command.text().toStdString()
                              << (touch == touches.end()
                                      ? std::string(", and was never touched")
                                      : ", touched last at step " + std::to_string(touch->step) + ", "
                                            + seconds(touch->at).toStdString());
            }
        }
        forgetRequests();
    }

    /// The link's watch has read what the gateway received: the record may go.
    void forgetRequests()
    {
        observeLink();
        gateway.server.forgetRequests();
        requestsSeen = 0;
        commands.clear();
    }

    void checkQuestion()
    {
        if (!plan.includes(QUESTIONS) || !edit || edit->editor)
            return;
        if (!edit->asked && !edit->saved && !holdsName(edit->text)
            && (!edit->afterSave || plan.includes(LATE_EDITS)))
            ADD_FAILURE() << "By step " << step << ", the " << edit->name.toStdString()
                          << " went without a question, though \"" << edit->text.toStdString()
                          << "\" was typed in it at step " << edit->step
                          << (edit->changed ? "" : ", which it did not count as a change")
                          << (edit->afterSave ? ", while a save was under way" : "");
        edit.reset();
    }

    /// A line break, or another character that a line of text neither shows nor may carry.
    static bool isControl(QChar unit)
    {
        return unit.category() == QChar::Other_Control || unit == u'\u2028' || unit == u'\u2029';
    }

    static bool holdsControl(const QString &text) { return std::ranges::any_of(text, isControl); }

    static QList<QQuickItem *> itemsUnder(QQuickItem *root)
    {
        QList<QQuickItem *> items{root};
        for (qsizetype i = 0; i < items.size(); ++i)
            items += items[i]->childItems();
        return items;
    }

    /// Every single-line field, whatever was typed or pasted in it, holds one line of printable text.
    void checkLines()
    {
        if (!plan.includes(LINES))
            return;
        for (QQuickItem *item : itemsUnder(window().contentItem())) {
            const QString text = item->property("text").toString();
            if (item->inherits("QQuickTextInput") && holdsControl(text)) {
                ADD_FAILURE() << "After step " << step << ", the field \"" << nameOf(*item).toStdString()
                              << "\" holds \"" << shown(text).toStdString() << '"';
                return;
            }
        }
    }

    /// No name that reached the gateway holds a line break or a control character.
    void checkNames()
    {
        if (!plan.includes(NAMES))
            return;
        const sim::Home &home = gateway.home;
        QList<std::pair<const char *, QString>> names;
        const auto add = [&](const char *kind, const auto &table) {
            for (const auto &record : table.all())
                names.append({kind, record.name});
        };
        add("area", home.areas);
        add("scene", home.scenes);
        add("wizard", home.wizards);
        for (const sim::Wizard &wizard : home.wizards.all()) {
            add("condition", wizard.conditions);
            add("effect", wizard.effects);
        }
        for (const sim::Device *device : gateway.devices())
            names.append({"device", device->node.name});
        for (const auto &[kind, name] : names) {
            if (holdsControl(name)) {
                ADD_FAILURE() << "By step " << step << ", the gateway got the name \""
                              << shown(name).toStdString() << "\" for a " << kind;
                return;
            }
        }
    }

    /// No row or card of a list is taller than the window, however long what it tells.
    void checkRows()
    {
        static const QStringList lists = {"device_list",  "tile_group",      "scenes_list",
                                          "actions_list", "conditions_list", "effects_list"};
        if (!plan.includes(ROWS))
            return;
        for (QQuickItem *item : itemsUnder(window().contentItem())) {
            if (!lists.contains(item->objectName()) || !item->isVisible())
                continue;
            const auto *content = item->property("contentItem").value<QQuickItem *>();
            for (const QQuickItem *row : content ? content->childItems() : QList<QQuickItem *>()) {
                if (row->isVisible() && row->height() > window().height()) {
                    ADD_FAILURE() << "At step " << step << ", a row of \"" << item->objectName().toStdString()
                                  << "\" is " << row->height() << " px tall, in a window "
                                  << window().height() << " px high: \""
                                  << shown(texts().join(" | ")).toStdString() << '"';
                    return;
                }
            }
        }
    }

    /// Whether a record on the gateway has that name: an editor may save by itself, as a new wizard's
    /// does before its first condition.
    bool holdsName(const QString &typed) const
    {
        // The gateway keeps no spaces at the ends.
        const QString name = typed.trimmed();
        const sim::Home &home = gateway.home;
        const auto named = [&](const auto &table) {
            return std::ranges::any_of(table.all(),
                                       [&](const auto &record) { return record.name.trimmed() == name; });
        };
        const bool inWizard = std::ranges::any_of(home.wizards.all(), [&](const sim::Wizard &wizard) {
            return named(wizard.conditions) || named(wizard.effects);
        });
        return named(home.areas) || named(home.scenes) || named(home.wizards) || inWizard
               || gateway.findDevice(name);
    }

    /// Mends the gateway, lets it be quiet, and compares what the screen shows with what it holds.
    void checkAtRest()
    {
        watchdog.arm(HANG_TIME + RECONNECTION_TIME + QUIET_TIME,
                     "the check at rest at step " + std::to_string(step));
        checkDeed();
        mend();
        log.add(QString("#%1 %2 at rest").arg(step).arg(seconds(Clock::elapsed())));
        const auto connected = [this] {
            observeLink();
            return communications().IsConnected();
        };
        if (!clock.advanceUntil(connected, RECONNECTION_TIME) && plan.includes(RECONNECTION))
            ADD_FAILURE() << "The app did not connect again within 3 minutes of the gateway's return";
        idle(QUIET_TIME);
        checkCommands();
        checkQuestion();
        if (plan.includes(WAITS)) {
            if (MessagePopup::Instance().isOpen() && MessagePopup::Instance().isBusy())
                ADD_FAILURE() << "A busy popup is left after the wait: \""
                              << MessagePopup::Instance().message().toStdString() << '"';
        }
        if (plan.includes(SPINNERS)) {
            if (sees("busy_indicator"))
                ADD_FAILURE() << "A spinner is left after the wait. On screen: "
                              << texts().join(" | ").toStdString();
        }
        checkRows();
        if (plan.includes(LISTS))
            compareLists();
        for (sim::Device *device : gateway.devices())
            device->forgetFrames();
        audit.checkAndForgetTrace();
        watchdog.disarm();
    }

    void compareLists()
    {
        const QList<QQuickItem *> lists = reachableLists();
        for (QQuickItem *list : lists) {
            const auto *model = list->property("model").value<QAbstractItemModel *>();
            if (!model)
                continue;
            const QString name = list->objectName();
            QStringList shown = column(*model, name == "tile_group" ? "areaName" : "name");
            QStringList held;
            if (name == "device_list") {
                shown.clear();
                for (int row = 0; row < model->rowCount(); ++row) {
                    const auto *device = qobject_cast<DeviceItemRenderer *>(
                        model->data(model->index(row, 0), roleOf(*model, "device")).value<QObject *>());
                    shown += device ? device->name() : QString();
                }
                held = heldDevices();
            } else if (name == "tile_group") {
                shown = shown.mid(1);
                for (const sim::Area &area : gateway.home.areas.all())
                    held += area.name;
            } else if (name == "scenes_list") {
                for (const sim::Scene &scene : gateway.home.scenes.all())
                    held += scene.name;
            } else if (name == "actions_list") {
                for (const sim::Wizard &wizard : gateway.home.wizards.all())
                    held += wizard.name;
            }
            // Spaces at the ends show as nothing, and the gateway keeps none.
            for (QStringList *names : {&shown, &held}) {
                for (QString &each : *names)
                    each = each.trimmed();
            }
            QStringList extra = shown, missing = held;
            for (const QString &each : held)
                extra.removeOne(each);
            for (const QString &each : shown)
                missing.removeOne(each);
            // The app names a device that the gateway has no name for.
            while (!extra.isEmpty() && missing.removeOne(QString()))
                extra.removeLast();
            if (!extra.isEmpty() || !missing.isEmpty())
                ADD_FAILURE() << "At step " << step << ", \"" << name.toStdString() << "\" shows "
                              << shown.size() << " items where the gateway holds " << held.size()
                              << ". Shown only: \"" << extra.join("\", \"").toStdString()
                              << "\"; held only: \"" << missing.join("\", \"").toStdString() << '"';
        }
    }

    QList<QQuickItem *> reachableLists()
    {
        static const QStringList names = {"device_list", "tile_group", "scenes_list", "actions_list"};
        QList<QQuickItem *> lists;
        for (const QString &name : names) {
            if (sees(name) && !MessagePopup::Instance().isOpen())
                lists += &find(name);
        }
        return lists;
    }

    /// The devices that the open device list should show.
    QStringList heldDevices()
    {
        // Areas may share a name: the view's own tells which it shows. All Devices is none of them.
        const auto *view = qobject_cast<const AreaDevicesView *>(app->contentActiveView());
        const sim::Area *area = nullptr;
        for (const sim::Area &each : gateway.home.areas.all()) {
            if (view && each.id == view->area().areaID)
                area = &each;
        }
        QStringList names;
        for (const sim::Device *device : gateway.devices()) {
            if (device->node.model != "Messenger" && (!area || area->nodes.contains(device->node.address)))
                names += device->node.name;
        }
        return names;
    }

    static int roleOf(const QAbstractItemModel &model, const QByteArray &name)
    {
        return model.roleNames().key(name, -1);
    }

    static QStringList column(const QAbstractItemModel &model, const QByteArray &role)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values += model.data(model.index(row, 0), roleOf(model, role)).toString();
        return values;
    }

    // Telling

    static QString seconds(Milliseconds time)
    {
        return QString("%1s").arg(double(time.count()) / 1000, 0, 'f', 1);
    }

    /// A text as a log line can show it: its controls written out, and cut if long.
    static QString shown(const QString &text)
    {
        constexpr qsizetype LONGEST = 80;
        QString out;
        for (const QChar unit : text.left(LONGEST)) {
            out += unit == u'\n'     ? QString("\\n")
                   : unit == u'\t'   ? QString("\\t")
                   : isControl(unit) ? QString("\\u%1").arg(unit.unicode(), 4, 16, QChar(u'0'))
                                     : QString(unit);
        }
        return text.size() > LONGEST ? out + QString("... (%1 characters)").arg(text.size()) : out;
    }

    QString replay() const
    {
        return QString("scripts/soak --seed %1 --steps %2 --layout %3%4%5")
            .arg(plan.seed)
            .arg(step)
            .arg(isTablet() ? "tablet" : "phone")
            .arg(plan.leftOut.isEmpty() ? QString() : " --leave-out " + plan.leftOut.join(','),
                 plan.added.isEmpty() ? QString() : " --with " + plan.added.join(','));
    }

    std::string report() const
    {
        return "Seed " + std::to_string(plan.seed) + ", " + std::to_string(log.size())
               + " steps logged. Replay: " + replay().toStdString() + "\nThe last steps:\n" + log.last(60);
    }

    const Plan plan;
    Dice dice;
    StepLog log;
    qint64 step = 0;
    QObject listener;
    QSet<QString> automatic;
    QHash<quint16, Touch> touches;
    std::optional<TypedEdit> edit;
    QPointer<EditorView> saving; ///< The editor whose save was tapped last.
    QList<std::pair<Milliseconds, std::optional<Milliseconds>>>
        outages;              ///< Freezes, kills and slow times, from and to.
    bool gatewayAway = false; ///< Frozen or killed, until mended.
    std::optional<Milliseconds> resizedAt;
    Milliseconds reachOfLastDeed{0};
    Milliseconds replyTime{0}; ///< What the gateway adds to every reply, and since when.
    Milliseconds replyTimeSince{0};
    qint64 savedAt = -1; ///< The step that tapped a save last.

    QList<Queued> queued; ///< In the link's queue, at the last look.
    qint64 queuedCount = 0;
    qsizetype requestsSeen = 0; ///< Of what the gateway has received.
    QList<Sent> sentLog;        ///< Sent, and not yet seen at the gateway.
    /// The ZigBee and Insteon frames that the gateway received since the last check, and whether each is a
    /// read.
    QList<std::tuple<Command, Milliseconds, bool>> commands;
    std::optional<Deed> deed;
    std::unique_ptr<QObject> deedListener; ///< Hears the navigators while a deed is followed.
    std::optional<Queued> lastSent;
    Milliseconds lastSentAt{0};
    std::optional<QString> inFlight;
    QList<Silence> silences;
    QString popupShown;
    QHash<QString, Spell> spells;
    Timer mending;
    Watchdog watchdog;
};

TEST_P(SoakJourney, HoldsUpUnderAHastyUserAndABadNetwork)
{
    if (!IsSkipped())
        drive();
}

IN_BOTH_LAYOUTS(SoakJourney);

} // namespace
