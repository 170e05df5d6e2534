#include "net/records/RequestDigest.h"

#include <QCryptographicHash>

namespace {

/// Each field with its length first, so that no two requests run together into the same bytes.
void AddField(QCryptographicHash& hash, const QString& field)
{
    const QByteArray utf8 = field.toUtf8();
    hash.addData(QByteArray::number(utf8.size()) + ':');
    hash.addData(utf8);
}

} // namespace

QByteArray RequestDigest(const RequestStruct& request)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    AddField(hash, request.uri);
    AddField(hash, request.data);
    return hash.result();
}
