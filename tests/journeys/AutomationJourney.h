#pragma once

#include "journeys/AutomationPrinters.h"
#include "journeys/harness/Journey.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "ui/views/AwaitedAnswer.h"

/// The steps that the journeys of wizards, scenes and links share.
class AutomationJourney : public Journey
{
protected:
    /// Lets the delayed requests go out, and the strip leave.
    void rest()
    {
        clock.advance(3s);
        finishRequests();
        settle();
    }

    /// Leaves the tab and comes back to it once the list that the cache gave is shown.
    void comeBackTo(
        const QString &tab, const std::function<void()> &meanwhile = [] {})
    {
        tap("areas_tab");
        gateway.server.forgetRequests();
        meanwhile();
        tap(tab);
        clock.advance(100ms);
        settle();
    }

    void save()
    {
        tap("save_btn");
        rest();
    }

    void expectMessage(const QString &title, const QString &message)
    {
        EXPECT_EQ(app->messagePopup()->title(), title);
        EXPECT_TRUE(sees(message)) << message;
        tap("OK");
    }

    void deleteRow(const QString &row, const QString &item) { deleteRow(row, item, item + " deleted."); }

    void failToDeleteRow(const QString &row, const QString &item)
    {
        deleteRow(row, item, "The " + item.toLower() + " could not be deleted, please try again.");
    }

    /// A removal that met silence may still be carried out.
    void deleteRowUnanswered(const QString &row) { deleteRow(row, {}, AwaitedAnswer::text("removal")); }

    void deleteRow(const QString &row, const QString &item, const QString &outcome)
    {
        hold(row);
        tap("delete_button");
        tap("Yes");
        if (app->messagePopup()->isBusy())
            EXPECT_TRUE(sees(row)) << "The list stays as it is until the gateway has answered";
        waitUntil([&] { return !app->messagePopup()->isBusy(); });
        expectMessage(item.isEmpty() ? QString(AwaitedAnswer::TITLE) : "Delete " + item, outcome);
        rest();
    }

    /// Gives the gateway a device of every model, and calls `addItems` for each.
    void forEveryModel(const std::function<void(ExtendedDevice &)> &addItems)
    {
        start();
        for (const QString &model : DeviceDescriptorManager::Instance().ModelReference().keys())
            gateway.addDevice({.model = model, .name = model});
        startConnected();
        for (const Device &device : loadDevices())
            addItems(*DeviceDescriptorManager::Instance().extendDevice(device));
    }
};
