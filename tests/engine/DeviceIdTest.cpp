/*
 * Checks that the device id is made once, kept in a file and replaced when that file is damaged.
 * Each test works in a temporary data folder, and the destructor puts the former one back before
 * the temporary folder is deleted.
 */
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// A data folder of its own, whose `device-id` the test writes before the id is first asked for.
struct DeviceId : testing::Test {
    DeviceId() { Platform::SetDataFolder(folder.path()); }
    ~DeviceId() override { Platform::SetDataFolder(former); }

    QString IdFile() const { return folder.filePath("device-id"); }

    QStringList SetAside() const { return QDir(folder.path()).entryList({"device-id.damaged-*"}, QDir::Files); }

    // Initialized before the constructor's body runs, so it holds the folder that was set before
    // the test.
    const QString former = Platform::DataFolder();
    QTemporaryDir folder;
};

TEST_F(DeviceId, IsMadeOnceAndKept)
{
    const QString made = Platform::DeviceId();
    EXPECT_EQ(made.size(), 32);
    // Setting the folder again makes the next call go back to the file instead of an id held in
    // memory.
    Platform::SetDataFolder(folder.path());
    EXPECT_EQ(Platform::DeviceId(), made);
    EXPECT_EQ(Files::Read(IdFile()), made.toUtf8());
}

TEST_F(DeviceId, ADamagedFileIsSetAsideAndANewIdMade)
{
    const std::vector<QByteArray> damaged{
        "",
        " \n",
        QByteArray("\x00\xff\xfe\x01", 4),
        "0123456789abcdef",
        QByteArray(300, 'a'),
        "m0123456789abcdef0123456789abcdef", // The form of the server's public ids.
    };
    for (const QByteArray& bytes : damaged) {
        // Removes the folder itself too, so each round starts without files set aside earlier and
        // should end with exactly one.
        QDir(folder.path()).removeRecursively();
        Files::Write(IdFile(), bytes);
        Platform::SetDataFolder(folder.path());

        const QString made = Platform::DeviceId();
        EXPECT_EQ(made.size(), 32) << bytes.toHex().toStdString();
        EXPECT_NE(made.toUtf8(), bytes.trimmed());
        EXPECT_EQ(Files::Read(IdFile()), made.toUtf8());
        ASSERT_EQ(SetAside().size(), 1);
        EXPECT_EQ(Files::Read(folder.filePath(SetAside().front())), bytes);
    }
}

} // namespace
