/*
 * Extends the web fixture with a cloud account, and gives tests the helpers to log in to it, to
 * store its credentials and to read the last request the cloud received.
 */
#pragma once

#include "shared/WebFixture.h"
#include "shared/controllers/PersistenceController.h"

/// The cloud service holds one account, and nobody is logged in.
class CloudFixture : public WebFixture
{
protected:
    using Events = VelluneCommunicationEvent;

    static constexpr auto EMAIL = "ada@example.test";
    // The spaces, &, + and = would be misread in a form body if they were sent unencoded.
    static constexpr auto PASSWORD = "Two words & 1+1=2";
    static constexpr Web::Fault FAULTS[] = {Web::Fault::Failing, Web::Fault::Garbled, Web::Fault::BrokenOff,
                                            Web::Fault::Silent};

    static PersistenceController &store() { return PersistenceController::Instance(); }

    static QStringList names(const QList<Connection> &connections)
    {
        QStringList result;
        for (const Connection &connection : connections)
            result.append(connection.ConnectionName);
        return result;
    }

    static void remember()
    {
        store().saveEncrypted("cloud_username", EMAIL);
        store().saveEncrypted("cloud_pass", PASSWORD);
    }

    void logIn()
    {
        communications().CloudLogin(EMAIL, PASSWORD);
        clock.settle();
    }

    sim::WebRequest lastRequest() { return web().requests(Web::CLOUD).last(); }

    // This initializer runs after the WebFixture base is built and before the test body, so web()
    // is usable here and the account exists before logIn() needs it.
    const QString userId = web().cloud.addUser(
        {.name = "Ada", .lastname = "Byron", .email = EMAIL, .password = PASSWORD, .tempfmt = "celsius"});
};
