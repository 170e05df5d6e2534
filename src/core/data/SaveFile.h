#pragma once

#include "core/model/DataStruct.h"

/// The enciphered copy of the account in the data folder. It matters for the few areas that the server does not keep,
/// above all the stored analyses, so losing it is never a failure.
namespace SaveFile {

QString Path();

/// An empty account when there is no file, or one that cannot be read.
DataStruct Read();

/// Replaces the file atomically. A write that fails leaves the old one.
void Write(const DataStruct& data);

} // namespace SaveFile
