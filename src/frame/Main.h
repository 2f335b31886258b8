#pragma once

// Called once by main(); runs the main body and returns its exit code.
int programEntry();
