#pragma once

#include "core/model/ClubEnums.h"
#include "engine/reflect/Reflection.h"

#include <QColor>
#include <QString>

/// A member of staff as a badge, which StaffSmallItem.qml draws. Without an icon it shows nothing.
struct StaffSmallItem {
    QString icon;
    QString staffName;
    QColor rarityImg;

    /// An id that is not on offer gives the default portrait and no name.
    static StaffSmallItem Of(StaffType type, const QString& id);

    /// Takes the kind by its name in any letter case, so that the name of a staff reward serves too.
    static StaffSmallItem Of(const QString& typeName, const QString& id);
};

BOOST_DESCRIBE_STRUCT(StaffSmallItem, (), (icon, staffName, rarityImg))
