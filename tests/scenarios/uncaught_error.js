// An uncaught error ends the run with exit code 1 and the script's file and line on standard error (the
// test checks both).
print("before the error");
host.repository(42);
print("never printed");
