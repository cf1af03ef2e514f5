#pragma once

#include "shared/controllers/CommunicationsController.h"

/// Hears the first of the two events that end a cloud request, and then neither. Waiting again with the
/// same owner replaces the handlers. The client's time limit sees to it that one of them comes.
///
/// With the app as the owner, a request is seen through after its view has gone.
template<typename Result>
void awaitCloudAnswer(QObject *owner, Event<Result> success, Event<QString> failure,
                      std::function<void()> onSuccess, std::function<void(const QString &)> onFailure)
{
    auto &controller = CommunicationsController::Instance();
    const auto stopListening = [=, &controller] {
        controller.unsubscribe(success, owner);
        controller.unsubscribe(failure, owner);
    };
    stopListening();
    controller.subscribe(success, owner, [stopListening, onSuccess = std::move(onSuccess)] {
        stopListening();
        onSuccess();
    });
    controller.subscribe(failure, owner,
                         [stopListening, onFailure = std::move(onFailure)](const QString &message) {
                             stopListening();
                             onFailure(message);
                         });
}

/// The service's own words, if it has any.
inline QString messageOr(const QString &message, const QString &fallback)
{
    return message.isEmpty() ? fallback : message;
}
