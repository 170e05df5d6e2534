pragma Singleton
import QtQuick

// The name, the picture and the purpose of each StadiumMenuType.
QtObject {
    readonly property var table: ({
        PitchQuality: { text: "چمن", about: "چمن بهتر، بازیکنان اصلی را پس از هر بازی سرحال‌تر نگه می‌دارد." },
        TicketPrice: { text: "بلیت", about: "" },
        Capacity: { text: "ظرفیت", about: "با سکوهای بیشتر، هیچ هواداری پشت در ورزشگاه نمی‌ماند." },
        Parking: { text: "پارکینگ", about: "هر ماشینی که در بازی خانگی پارک کند، برای باشگاه درآمد دارد." },
        Shop: { text: "فروشگاه", about: "تماشاگران بیشتری خرید می‌کنند و هر خرید سود بیشتری دارد." },
        Sponser: { text: "اسپانسر", about: "اسپانسر برای هر بازی خانگی مبلغ ثابتی سکه می‌پردازد." },
    })

    readonly property int maxLevel: 5
    readonly property var tabs: Object.keys(table).map(key => ({ key, text: table[key].text }))

    function picture(menuType) {
        return "facilities/" + menuType;
    }
}
