#include "ConsoleBuffers.h"
#include "Dialogue.h"

int main()
{
    const ConsoleSession console;
    return runDialogue();
}
