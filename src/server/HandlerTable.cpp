/*
 * Keeps one entry for each request name in a sorted map, filled through Add and looked up through
 * Find.
 */
#include "server/HandlerTable.h"

void HandlerTable::Add(const QString& name, Handler handler, Access access)
{
    // Change and Anyone both default to Kept.
    Add(name, std::move(handler), access, access == Access::Read ? Replay::Fresh : Replay::Kept);
}

void HandlerTable::Add(const QString& name, Handler handler, Access access, Replay replay)
{
    // An emplace leaves an existing entry untouched and reports false, so the first handler stays.
    if (!_entries.emplace(name, Entry{std::move(handler), access, replay}).second)
        throw Error(name + " has two handlers");
}

const HandlerTable::Entry* HandlerTable::Find(const QString& name) const
{
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

QStringList HandlerTable::Names() const
{
    QStringList names;
    for (const auto& [name, entry] : _entries)
        names.append(name);
    return names;
}
