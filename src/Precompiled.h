#pragma once

// What nearly every source file includes, compiled once. Library headers only, so that it seldom changes.

// libstdc++ 12's stable_sort calls a function that it deprecates itself, and Clang blames the caller.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop

#include <QColor>
#include <QDate>
#include <QDebug>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <boost/core/demangle.hpp>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cmath>
#include <coroutine>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <variant>
#include <vector>
