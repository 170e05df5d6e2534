#pragma once

/// How many of what costs the server beyond an account one key may have in an hour, and how many wrong guesses at
/// verification codes in a longer time: each is a server setting (src/server/README.md lists them), and its default is
/// the figure that the server has always had.
struct Quotas {
    /// Each asker's share of one number's or address's codes: from one network, and from one device.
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
    /// The part of the budget that only proven holders asking from their own devices may draw: a tenth unless set.
    int codesReservedForHolders = 100;
    /// Codes weighed against wrong guesses at one number in `WrongGuesses::NumberWindow`, from all but its holder on
    /// his own device.
    int wrongGuessesForEachNumber = 100;
    /// The same from one network, and from one device, at any numbers in `WrongGuesses::AskerWindow`.
    int wrongGuessesForEachNetwork = 100;
    int wrongGuessesForEachDevice = 100;
    int accountsForEachAddress = 100;
    int accountsForEachPrefix = 1000;

    /// From the settings. Raises an Error for one that is no count above zero, and for settings that contradict each
    /// other, such as those that would let one network spend all that strangers may be sent; the error names the
    /// settings that were set.
    static Quotas FromSettings();
};
