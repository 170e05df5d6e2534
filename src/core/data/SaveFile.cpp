/*
 * Stores the account as enciphered JSON and reads it back with the same `dataKey`. An `Error` in
 * either direction ends in a warning in the log and does not reach the caller.
 */
#include "core/data/SaveFile.h"

#include "core/config/GameValues.h"
#include "engine/base/Files.h"
#include "engine/codec/Rijndael.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"

#include <QFile>

QString SaveFile::Path()
{
    return Platform::DataFolder() + "/Temp.dat";
}

DataStruct SaveFile::Read()
{
    if (!QFile::exists(Path()))
        return {};
    try {
        const QString text = Rijndael::Decrypt(Files::Read(Path()), GameValues::Get().dataKey);
        // Text that yields no value gives an empty account, just as a missing file does.
        return PlainJson::ReadOptional<DataStruct>(text).value_or(DataStruct{});
    } catch (const Error& error) {
        qWarning("The save file is ignored: %s", error.what());
        return {};
    }
}

void SaveFile::Write(const DataStruct& data)
{
    try {
        const QByteArray bytes = Rijndael::Encrypt(PlainJson::Write(data), GameValues::Get().dataKey);
        // An empty result is not written, so it cannot replace the previous save.
        if (!bytes.isEmpty())
            Files::Write(Path(), bytes);
    } catch (const Error& error) {
        qWarning("The game was not saved: %s", error.what());
    }
}
