#pragma once

#include "qkFramework/Controllers/ActionOperations.h"
#include "qkFramework/Controllers/AreaOperations.h"
#include "qkFramework/Controllers/DeviceOperations.h"
#include "qkFramework/Controllers/SceneOperations.h"
#include "qkFramework/Controllers/VelluneController.h"

/// What a `VelluneController` hands its work to, wired together. The replies that belong to no record of
/// a list, and all signals, are routed here by name.
struct VelluneController::Collaborators
{
    struct Session
    {
        bool onceConnected = false;
        bool authenticated = false;
        bool incorrectPwd = false;
        bool pwdFlag = false;
        bool initialRun = false;
        QString pin;
        QString recoverMail;
    };

    Collaborators(VelluneController &controller, const QString &host, int port, double communicationTime,
                  const CoordinatorDescriptors &coordinators);

    GatewayLists &lists;
    Session session;
    GenericSocket link;
    GatewayChannel channel;
    DeviceOperations devices;
    AreaOperations areas;
    SceneOperations scenes;
    ActionOperations actions;

private:
    void relayLinkEvents();
    void routeSessionReplies();
    void routeLog();
    void routeHolidays();
    void readHolidays();
    void onHolidays(const Reply &reply);
    void onAuthentication(const Reply &reply);
    void onFactoryReset(const Reply &reply);
    void onLogSignal(const Reply &signal);

    bool m_readingHolidays = false;
};
