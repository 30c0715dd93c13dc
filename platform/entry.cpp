// Process entry: the game's own entry point takes over from here.
int main() { return 0; }
