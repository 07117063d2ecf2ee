int parentDate()
{
    return 1;
}
