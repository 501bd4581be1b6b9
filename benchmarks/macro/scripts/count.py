i = 0
n = 0
while i < 1000:
    j = 0
    while j < 10000:
        n += 1
        j += 1
    i += 1
n = (n + 32768) % 65536 - 32768
print(f"{i} {j} {n}")
