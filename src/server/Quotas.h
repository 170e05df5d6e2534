#pragma once

/// How many of what costs the server beyond an account one key may have in an hour: each is a server setting
/// (src/server/README.md lists them), and its default is the figure that the server has always had.
struct Quotas {
    /// Each asker's share of one number's or address's codes: from one client address, and from one device.
    int codesForEachNumber = 3;
    /// All askers' together, bar the one who holds it.
    int codesForEachNumberInAll = 10;
    int codesForEachDevice = 5;
    int codesForEachAccount = 5;
    int codesForEachAddress = 30;
    /// For a wide IPv6 network, ten addresses' worth unless set.
    int codesForEachPrefix = 300;
    /// For all clients together: the most that the gateway's bill comes to.
    int codesEachHour = 1000;
    int accountsForEachAddress = 100;
    int accountsForEachPrefix = 1000;

    /// From the settings. Raises an Error for one that is no count above zero, and when one network could spend the
    /// whole budget by itself.
    static Quotas FromSettings();
};
