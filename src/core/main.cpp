// Program entry: start the game, then run the loop until the quit path ends the process.

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    return 0;
}
