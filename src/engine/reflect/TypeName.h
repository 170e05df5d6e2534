/*
 * Turns a type's RTTI name into a readable one, for messages.
 */
#pragma once

#include <QString>

#include <boost/core/demangle.hpp>

#include <typeinfo>

template <class T>
QString TypeName()
{
    return QString::fromStdString(boost::core::demangle(typeid(T).name()));
}
