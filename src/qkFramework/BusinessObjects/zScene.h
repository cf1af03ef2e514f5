#pragma once

#include "qkFramework/BusinessObjects/Types.h"

/// A device whose input triggers a scene.
struct scnController
{
    quint32 ControllerAddress = UNSET;
    quint32 ControllerEP = 0;
    quint32 ControllerCluster = 0;
    int ControllerIndex = -1; ///< Tells the entries of one scene apart; -1 until the entry is placed.

    bool operator==(const scnController &) const = default;
};

/// A device that takes a stored state when a scene runs.
struct scnResponder
{
    quint32 ResponderAddress = UNSET;
    quint32 ResponderEP = 0;
    int ResponderIndex = -1;
    Bytes ResponderExtField; ///< The state, as the device's value processor lays it out.

    bool operator==(const scnResponder &) const = default;
};

struct zScene
{
    int scnID = 0; ///< The gateway's id of this record.
    QString scnName;
    QString scnPic = "default.jpg";
    bool Enable = false;
    quint32 TransitionTime = 0;
    quint32 GroupID = 0;
    quint32 SceneID = 0; ///< The ZigBee scene number, which two scenes may share.
    QList<scnController> ControllerArray;
    QList<scnResponder> ResponderArray;

    bool operator==(const zScene &) const = default;
};
