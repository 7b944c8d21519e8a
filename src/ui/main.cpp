/*
 * Hands the command line to veltrix::ui::RunProgram and returns its exit code.
 */
#include "ui/Application.h"

int main(int argc, char** argv) { return veltrix::ui::RunProgram(argc, argv); }
