/*
 * Keeps one score in the preferences as JSON, enciphered and then written in Base64; Load undoes
 * these steps in reverse.
 */
#include "match/realtime/LiveScoreSnapshot.h"

#include "core/config/GameValues.h"
#include "engine/codec/AesCrypto.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"

namespace {

const QString Key = "CompetitionCheckDone2";

} // namespace

void LiveScoreSnapshot::Save(const MatchDataModelDto& score)
{
    // Load must decipher with the same key, or a score already stored becomes unreadable.
    const QByteArray cipher = AesCrypto::Encrypt(Json::Write(score), GameValues::Get().playerParseDataKey);
    // Base64 is plain ASCII, so the way through Latin-1 loses nothing.
    Preferences::SetString(Key, QString::fromLatin1(cipher.toBase64()));
}

std::optional<MatchDataModelDto> LiveScoreSnapshot::Load()
{
    try {
        const QByteArray cipher = QByteArray::fromBase64(Preferences::GetString(Key).toLatin1());
        return Json::Read<MatchDataModelDto>(AesCrypto::Decrypt(cipher, GameValues::Get().playerParseDataKey));
    } catch (const Error&) {
        return std::nullopt;
    }
}

void LiveScoreSnapshot::Clear()
{
    Preferences::DeleteKey(Key);
}
