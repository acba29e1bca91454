/*
 * Passes the arguments on and returns the application's result as exit status.
 */
#include "gui/application.h"

int main(int argc, char** argv) { return RunPontivar(argc, argv); }
