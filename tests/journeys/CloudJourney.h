#pragma once

#include "journeys/harness/Journey.h"
#include "platform/Digest.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/cloud/CloudRequests.h"
#include "simulator/SampleCloud.h"
#include "simulator/SampleHome.h"
#include "ui/views/HomeView.h"

/// For the screens that talk to the cloud account service.
class CloudJourney : public Journey
{
public:
    using Fault = sim::WebServices::Fault;

    static constexpr Fault FAULTS[] = {Fault::Failing, Fault::Silent};
    static constexpr auto FACTORY_PASSWORD = "vellune";

    /// Sam's account lists `gateway` as "Home". Discovery finds that, "Workshop" and a "Lake house" that is
    /// switched off.
    void installCloud()
    {
        for (sim::Gateway *each : {&gateway, &workshop}) {
            if (!each->settings.firstRun) {
                each->settings.pinDigest = sha1Text(sim::SAMPLE_PIN);
                each->settings.recoveryMail = email;
            }
        }
        sim::installSampleCloud(web().cloud, gateway, workshop);
    }

    QVariantMap cloudSettings()
    {
        QVariantMap settings = web().settings();
        settings["secrets/default_gateway_password"] = FACTORY_PASSWORD;
        return settings;
    }

    static PersistenceController &store() { return PersistenceController::Instance(); }
    static std::optional<QString> rememberedPassword() { return store().loadEncrypted("cloud_pass"); }

    static QStringList savedNames()
    {
        QStringList names;
        for (const Connection &connection : store().loadConnections())
            names.append(connection.ConnectionName);
        return names;
    }

    void remember(const QString &remembered)
    {
        store().saveEncrypted("cloud_username", email);
        store().saveEncrypted("cloud_pass", remembered);
    }

    void logInWith(const QString &typed)
    {
        type("username_txt", email);
        type("pass_txt", typed);
        tap("login_btn");
    }

    void fillProfile(const QString &address, const QString &first, const QString &second)
    {
        type("fn_txt", "Ada Augusta");
        type("ln_txt", "Byron");
        type("em_txt", address);
        type("reg_pass1_txt", first);
        type("reg_pass2_txt", second);
    }

    /// Waits for a message, which comes within the 30 s of silence that a service is given, and closes it.
    void acknowledge(const QString &title, const QString &message)
    {
        waitFor(message, 32s);
        EXPECT_EQ(MessagePopup::Instance().title(), title);
        tap("OK");
    }

    /// Runs `attempt` against a failing and a silent service, then mends the service.
    void withEachFault(const QString &path, const std::function<void()> &attempt)
    {
        for (const Fault fault : FAULTS) {
            SCOPED_TRACE(fault == Fault::Silent ? "silent" : "failing");
            web().setFault(sim::WebServices::CLOUD + path, fault);
            attempt();
        }
        web().setFault(sim::WebServices::CLOUD + path, Fault::None);
    }

    qsizetype requestCount(const QString &path)
    {
        return web().requests(sim::WebServices::CLOUD + path).size();
    }

    void waitForHomeOf(const QString &name)
    {
        // The gateways that the cloud lists replace those saved, over a new link.
        waitUntil([&] {
            return HomeView::shown() && HomeView::shown()->title() == name && communications().IsConnected();
        });
        finishRequests();
    }

    const QString email = sim::SAMPLE_RECOVERY_MAIL.toString();
    const QString password = sim::SAMPLE_CLOUD_PASSWORD.toString();
    sim::Gateway workshop;
};
