/*
 * Checks that a Connection survives the trip to its storage object and back, and that blank values
 * are replaced by its setters but kept by fromStorageObject().
 */
#include "qkFramework/BusinessObjects/Connection.h"

#include <gtest/gtest.h>

TEST(Connection, EveryPropertySurvivesStorage)
{
    const Connection full{3,        "cloud",  "Home", "home.example", 15000,         true,       "",
                          "digest", 0,        "dark", true,           true,          "10.0.0.2", 0,
                          "",       1.5e9,    "user", true,           "own.example", 9000,       true,
                          true,     "My home"};
    // One entry for each of the 23 values above, blank ones included; a new field has to be added
    // here too.
    EXPECT_EQ(full.toStorageObject().size(), 23);
    EXPECT_EQ(Connection::fromStorageObject(full.toStorageObject()), full);
    EXPECT_EQ(Connection::fromStorageObject(Connection().toStorageObject()), Connection());
}

TEST(Connection, DefaultsComeFromTheSettersButNotFromStorage)
{
    Connection connection = Connection::fromStorageObject({});
    EXPECT_EQ(connection,
              (Connection{.Username = "", .CommunicationTime = 0, .Timestamp = std::nullopt, .UserPort = 0}));

    connection.setUsername("");
    connection.setCommunicationTime(0);
    // The setters turn "" into "Admin" and 0 into 10.
    EXPECT_EQ(connection.Username, "Admin");
    EXPECT_EQ(connection.CommunicationTime, 10);
}
