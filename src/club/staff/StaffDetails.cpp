/*
 * Adds up a head coach's boosts and turns the name of the special ability into its Persian title
 * and description.
 */
#include "club/staff/StaffDetails.h"

#include "engine/base/Lists.h"

namespace {

struct SpecialText {
    const char* title;
    const char* description;
};

/// By SpecialType.
constexpr SpecialText SpecialTexts[] = {
    {"بدون قابلیت ویژه", "این مربی قابلیت ویژه‌ای ندارد."},
    {"متخصص بازی بزرگ",
     "در بازی‌های مهم مثل فینال یا دربی، عملکرد تیم بهتر خواهد بود."},
    {"متخصص پنالتی", "در ضربات پنالتی، تیم شانس بیشتری برای پیروزی دارد."},
    {"روحیه‌بخش",
     "پس از شکست، تیم سریع‌تر به شرایط روحی خوب بازمی‌گردد."},
    {"استاد کامبک", "در شرایطی که تیم عقب افتاده، احتمال بازگشت و پیروزی بیشتر است."},
    {"غول‌کش",
     "در برابر تیم‌های قوی‌تر، عملکرد تیم به شکل قابل توجهی تقویت می‌شود."},
};

constexpr SpecialText UnknownSpecial{"نامشخص", "توضیحی برای این قابلیت ثبت نشده است."};

// The reference is to a constant with static lifetime, so callers may hold it.
const SpecialText& TextOf(const QString& special)
{
    const auto type = EnumParser<SpecialType>::TryParse(special);
    // The enum value is the index, so the table must keep the order of SpecialType: "Motivator"
    // has value 3 and takes the fourth row. A name that doesn't parse gets the fallback text.
    return type ? SpecialTexts[static_cast<int>(*type)] : UnknownSpecial;
}

} // namespace

int HeadcoachDetails::TotalBoost() const
{
    return Sum(boostOverall, std::identity());
}

QString HeadcoachDetails::GetSpecialTitle() const
{
    return TextOf(special).title;
}

QString HeadcoachDetails::GetSpecialDescription() const
{
    return TextOf(special).description;
}
