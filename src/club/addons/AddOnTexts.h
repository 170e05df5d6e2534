#pragma once

#include <QString>

/// What the game says about boosters, or about skills.
struct AddOnTexts {
    /// The word for one.
    QString noun;
    /// Takes the card's slot limit and the number of its slots.
    QString sectionTitle;
    QString openSlotName;
    QString openSlotTitle;
    QString choose;
    QString noSlots;
    /// Takes the card's slot limit.
    QString slotLimit;
    QString confirmRandom;
    QString confirmChosen;
    QString duplicate;
};

inline const AddOnTexts BoosterTexts{
    .noun = "بوستر",
    .sectionTitle = "بوستر   ) %1/%2 (",
    .openSlotName = "انتخاب نشده",
    .openSlotTitle = "بوستر انتخاب نشده است!",
    .choose = "انتخاب بوستر",
    .noSlots = "این بازیکن نمی‌تواند بوستر داشته باشد!",
    .slotLimit = "حداکثر تعداد جایگاه بوستر این بازیکن %1 می‌باشد.",
    .confirmRandom = "آیا مایل به خرید بوستر شانسی هستید؟",
    .confirmChosen = "آیا مایل به خرید بوستر انتخابی هستید؟",
    .duplicate = "از بوستر تکراری نمی‌توانید استفاده کنید",
};

inline const AddOnTexts SkillTexts{
    .noun = "اسکیل",
    .sectionTitle = "اسکیل   ) %1/%2 (",
    .openSlotName = "+",
    .openSlotTitle = " اسکیل انتخاب نشده است!",
    .choose = "انتخاب اسکیل",
    .noSlots = "این بازیکن نمی‌تواند اسکیل داشته باشد!",
    .slotLimit = "حداکثر تعداد جایگاه اسکیل این بازیکن %1 می‌باشد.",
    .confirmRandom = "آیا مایل به خرید اسکیل شانسی هستید؟",
    .confirmChosen = "آیا مایل به خرید اسکیل انتخابی هستید؟",
    .duplicate = "از اسکیل تکراری نمی‌توانید استفاده کنید",
};
