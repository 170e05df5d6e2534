/*
 * Sets the moment until which an account is restricted. The day is checked before the store is
 * used, and an error before the commit leaves the account unchanged.
 */
#include "server/Restriction.h"

void RestrictAccount(Store& store, const QString& accountId, const QString& until)
{
    const QDate day = QDate::fromString(until, Qt::ISODate);
    if (!day.isValid())
        throw Error("The end of a restriction is a day, such as 2030-03-21");

    Database::Transaction transaction(store);
    const auto id = store.IdOfPublicId(accountId);
    if (!id)
        throw Error("No account has that id");

    Account account = store.Load(*id);
    account.user->RestrictedTime = DateTime::FromDate(day);
    store.Save(account);
    transaction.Commit();
}
