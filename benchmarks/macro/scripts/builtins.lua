local hits, longest, t = 0, 0, ""
for i = 0, 999 do
  for j = 0, 99 do
    local s = string.format("%d-%d", i, j)
    if #s > longest then longest = #s end
    if s == "500-50" then hits = hits + 1 end
    t = s
    t = t .. "x"
    t = string.upper(t)
  end
end
print(string.format("%d %d %s", hits, longest, t))
