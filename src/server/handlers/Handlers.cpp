#include "server/handlers/Handlers.h"

void AddAllHandlers(HandlerTable& table)
{
    AddStartupHandlers(table);
    AddRegistrationHandlers(table);
    AddAccountHandlers(table);
    AddStadiumHandlers(table);
}
