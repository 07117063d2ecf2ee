int parentSequence()
{
    return 2;
}
