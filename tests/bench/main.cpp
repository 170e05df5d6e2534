/*
 * Passes the first command-line argument, or an empty string without one, to Budget::RunAll and
 * returns its result as the exit status.
 */
#include "bench/Budget.h"
#include "support/HeadlessApplication.h"

#include <QLoggingCategory>

int main(int argc, char** argv)
{
    const HeadlessApplication application(argc, argv);
    QLoggingCategory::setFilterRules("*.info=false");
    return Budget::RunAll(QCoreApplication::arguments().value(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
