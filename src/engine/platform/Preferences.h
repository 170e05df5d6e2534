#pragma once

#include <QString>

/// The key-value store for local settings and markers, kept in the data folder. Every change is on disk when the
/// call returns.
namespace Preferences {

bool HasKey(const QString& key);
void DeleteKey(const QString& key);

int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

} // namespace Preferences
