# WeekStart tavo_w03
# WeekStart rell_w03
# WeekStart council_w03
# Vote3030151 zorbo_w03_vote
# Vote3030152 wemble_w03_vote
# Like3030300 mib_w03_like
# Post3034100 beno_w03_post
# Post3034200 dask_w03_post

// Week 3, 22-28 August 2021: Pudu. The Zhongyuan table at the stall, Tavo's warm-up gig, a bus
// board nobody else finds blurry, and Rell's free counter that Pim keeps putting off.
INCLUDE globals.ink

VAR Week = 3
VAR Threads = 0
VAR TodoWeek03_F1 = false
VAR TodoWeek03_F2 = false
VAR TodoWeek03_F3 = false
VAR TodoWeek03_Tavo = false
VAR TodoWeek03_Wemble = false
VAR TodoWeek03_Rell = false
VAR TodoWeek03_Dask = false
VAR TodoWeek03_Mib = false
VAR TodoWeek03_Zorbo = false
// What Pim brought to the Pudu table: 1 blue drinks, 2 a sign, 3 the pineapple.
VAR PuduPick = 0

-> week_w03

// Each friend the player made time for last week is a little closer.
=== function apply_week_start()
{ TodoWeek03_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek03_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek03_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek03_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek03_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek03_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- The default flow: a word from Dask and from Mib, who have no thread this week, then the
// family's Pudu table. Their words only test the to-do results, so they may come before
// apply_week_start() in family_w03.
=== week_w03 ===
-> dask_w03 ->
-> mib_w03 ->
-> family_w03

// ---- Family: the Pudu table in front of the stall
=== family_w03 ===
~ apply_week_start()
{ TodoWeek03_F1:
    Good grandchild. You folded the paper money so straight, the ancestors will think we got rich. #Text #40301001 #50301001 #2001010 #None #None #None #2002001
}
{ TodoWeek03_F2:
    Scooter washed. Cleaner than my taxi now. Received. #Text #40301002 #50301002 #2001009 #None #None #None #2002001
}
{ TodoWeek03_F3:
    Pim the ramen boss cold the stall phone for you, he say the menu letters are too skinny like his noodles 🙏 #Text #40301003 #50301003 #2001008 #None #None #None #2002001
}
Today the good brothers eat. Tonight the family eats. Nobody mixes them up. #Text #40301004 #50301004 #2001010 #None #None #None #2002001
Pudu table out front at three!! Every buddy brings one thing and nobody eats before the good brothers, period 🙏🌹 #Text #40301005 #50301005 #2001008 #None #None #None #2002001
i'm bringing instant noodles. the ghosts deserve msg #Text #40301006 #50301006 #2001011 #None #None #None #2002001
Drinks crate is in the taxi. Parked on the red line. Hurry. #Text #40301007 #50301007 #2001009 #None #None #None #2002001
Pim what are you bringing #Text #40301008 #50301008 #2001008 #None #None #None #2002001
* sports drinks. the blue ones. ghosts need electrolytes #Text #40301101 #50301101 #2001001 #None #None #None #2002001
    ~ PuduPick = 1
    The good brothers don't drink blue. You drink blue. #Text #40301009 #50301009 #2001010 #None #None #None #2002001
* a sign. PLEASE DO NOT EAT THE OFFERINGS (BENO) #Text #40301102 #50301102 #2001001 #None #None #None #2002001
    ~ PuduPick = 2
    bruh. i was nine. it was one peach #Text #40301010 #50301010 #2001011 #None #None #None #2002001
* the pineapple. i'll cut it pretty #Text #40301103 #50301103 #2001001 #None #None #None #2002001
    ~ PuduPick = 3
    Pineapple is luck coming, the ghosts like luck two 🙏 cut it pretty for the lane group photo #Text #40301011 #50301011 #2001008 #None #None #None #2002001
- Three sticks of incense. Face the street. Invite them politely, then wait. #Text #40301012 #50301012 #2001010 #None #None #None #2002001
Masks on at the table, the neighbourhood chief is walking round with his clip bored 🙏 #Text #40301013 #50301013 #2001008 #None #None #None #2002001
update #Text #40301014 #50301014 #2001011 #None #None #None #2002001
pim just drank one of the ghost drinks. straight off the table. in front of the incense #Text #40301015 #50301015 #2001011 #None #None #None #2002001
PIM!!! the good brothers didn't even drink yet 😭 #Text #40301016 #50301016 #2001008 #None #None #None #2002001
Child. They wait a whole year for this table. You couldn't wait ten minutes? #Text #40301017 #50301017 #2001010 #None #None #None #2002001
* i was testing it for them. quality control #Text #40301104 #50301104 #2001001 #None #None #None #2002001
    quality control drank the whole bottle #Text #40301018 #50301018 #2001011 #None #None #None #2002001
* sorry Ama. i was just really, really thirsty #Text #40301105 #50301105 #2001001 #None #None #None #2002001
    Then drink hot water. It's Ghost Month. Cold drinks invite cold things. #Text #40301019 #50301019 #2001010 #None #None #None #2002001
* Put the bottle back #OptionHidden #40301106 #50301106 #2001001 #None #None #None #2002001
    they put it back. half empty. the ghosts will know #Text #40301020 #50301020 #2001011 #None #None #None #2002001
- One bottle. I'll buy the good brothers another one. Received. #Text #40301021 #50301021 #2001009 #None #None #None #2002001
After the table, come eat my longan soup. Extra sugar. You're getting too thin. #Text #40301022 #50301022 #2001010 #None #None #None #2002001
* yes please. two bowls #Text #40301107 #50301107 #2001001 #None #None #None #2002001
    Two bowls. That's my grandchild. #Text #40301023 #50301023 #2001010 #None #None #None #2002001
* half sugar, Ama. i'm cutting back #Text #40301108 #50301108 #2001001 #None #None #None #2002001
    Half sugar is for Taipei people. #Text #40301024 #50301024 #2001010 #None #None #None #2002001
-
{ PuduPick:
- 1:
    Your blue drinks are still on the table. Even the good brothers said no. #Text #40301025 #50301025 #2001010 #None #None #None #2002001
- 2:
    an uncle took a photo of pim's sign. it's on the temple page now. with my name on it #Text #40301026 #50301026 #2001011 #None #None #None #2002001
- 3:
    The pineapple photo got 12 likes on the lane group 🌹 the chief liked it twice #Text #40301027 #50301027 #2001008 #None #None #None #2002001
}
I told the good brothers you're one of ours. They'll understand about the drink. #Text #40301028 #50301028 #2001010 #None #None #None #2002001
~ thread_done(4)
-> END

// ---- Tavo: the poster is printed, and an invitation to next Thursday's warm-up gig
=== tavo_w03 ===
{ TodoWeek03_Tavo:
    the test print came out of the big machine at 2am #Text #40302001 #50302001 #2001002 #None #None #None #2001002
    still warm. smells like ink and winning #Text #40302002 #50302002 #2001002 #None #None #None #2001002
}
pim~ #Text #40302003 #50302003 #2001002 #None #None #None #2001002
two things #Text #40302004 #50302004 #2001002 #None #None #None #2001002
one. it's real #Text #40302005 #50302005 #2001002 #None #None #None #2001002
{ PosterStyle == 1:
    neon poster #Image #40302006 #0 #2001002 #PosterNeon #None #None #2001002
- else:
    hand-drawn poster #Image #40302007 #0 #2001002 #PosterHand #None #None #2001002
}
the copy shop boss asked who made it #Text #40302008 #50302008 #2001002 #None #None #None #2001002
i said a genius who answers texts at 2am 🎧 #Text #40302009 #50302009 #2001002 #None #None #None #2001002
two. we're playing next thursday #Text #40302010 #50302010 #2001002 #None #None #None #2001002
the little room above the bar on haian road. 10pm. a warm-up before pier 9 #Text #40302011 #50302011 #2001002 #None #None #None #2001002
you could come~ #Text #40302012 #50302012 #2001002 #None #None #None #2001002
* i'll be there. front row. with a sign #Text #40302101 #50302101 #2001001 #None #None #None #2001002
    ~ TavoPromise = true
    a sign by the designer #Text #40302013 #50302013 #2001002 #None #None #None #2001002
    the drummer is going to cry #Text #40302014 #50302014 #2001002 #None #None #None #2001002
* maybe! it's a deadline week #Text #40302102 #50302102 #2001001 #None #None #None #2001002
    maybe is my favourite word #Text #40302015 #50302015 #2001002 #None #None #None #2001002
    i say it to everyone #Text #40302016 #50302016 #2001002 #None #None #None #2001002
* is that 10pm real time or 10pm tavo time #Text #40302103 #50302103 #2001001 #None #None #None #2001002
    10pm real time #Text #40302017 #50302017 #2001002 #None #None #None #2001002
    which is 10:40 tavo time. ok you got me #Text #40302018 #50302018 #2001002 #None #None #None #2001002
- i'm going to be on time this time #Text #40302019 #50302019 #2001002 #None #None #None #2001002
three alarms. one of them is my mom #Text #40302020 #50302020 #2001002 #None #None #None #2001002
the band can't agree on the poster though #Text #40302021 #50302021 #2001002 #None #None #None #2001002
drummer says neon is too 2019. bassist says hand-drawn looks like a menu #Text #40302022 #50302022 #2001002 #None #None #None #2001002
so we asked the internet 🌙 #Text #40302023 #50302023 #2001002 #None #None #None #2001002
* it IS a menu. menus are my whole career #Text #40302104 #50302104 #2001001 #None #None #None #2001002
    that's what i told him~ #Text #40302024 #50302024 #2001002 #None #None #None #2001002
    he said "then put prices on it" #Text #40302025 #50302025 #2001002 #None #None #None #2001002
* tell the drummer 2019 was the last year anyone went to gigs #Text #40302105 #50302105 #2001001 #None #None #None #2001002
    oh #Text #40302026 #50302026 #2001002 #None #None #None #2001002
    he went quiet. i think you won #Text #40302027 #50302027 #2001002 #None #None #None #2001002
* Refresh the poll for an hour #OptionHidden #40302106 #50302106 #2001001 #None #None #None #2001002
    the band page says one person has been looking at the poll for an hour #Text #40302028 #50302028 #2001002 #None #None #None #2001002
    hi pim #Text #40302029 #50302029 #2001002 #None #None #None #2001002
- post it on your page too? people trust designers more than bands #Text #40302030 #50302030 #2001002 #None #None #None #2001002
my page has 40 followers and 11 are my aunts #Text #40302031 #50302031 #2001002 #None #None #None #2001002
* fine. but i'm tagging you so your aunts find it #Text #40302107 #50302107 #2001001 #None #None #None #2001002
    they'll all comment "so handsome" #Text #40302032 #50302032 #2001002 #None #None #None #2001002
    every single one #Text #40302033 #50302033 #2001002 #None #None #None #2001002
* only if you're on time thursday #Text #40302108 #50302108 #2001001 #None #None #None #2001002
    deal #Text #40302034 #50302034 #2001002 #None #None #None #2001002
    writing it on my hand so i don't forget #Text #40302035 #50302035 #2001002 #None #None #None #2001002
- see you thursday #Text #40302036 #50302036 #2001002 #None #None #None #2001002
next thursday i mean. the one with the gig. i'll see you before that too probably~ #Text #40302037 #50302037 #2001002 #None #None #None #2001002
~ thread_done(4)
-> END

// ---- Rell: the bus stop outside the pharmacy, and the counter Pim keeps putting off
=== rell_w03 ===
{ TodoWeek03_Rell:
    Thank you for helping me restock the machine on Tuesday. #Text #40303001 #50303001 #2001004 #None #None #None #2001004
    You carried the blue crate in twice. The second time, three bottles didn't make it into the machine. I counted. #Text #40303002 #50303002 #2001004 #None #None #None #2001004
}
You stood at the bus stop outside the pharmacy for twenty minutes tonight. #Text #40303003 #50303003 #2001004 #None #None #None #2001004
Three buses came. You didn't take any of them. #Text #40303004 #50303004 #2001004 #None #None #None #2001004
* i was bus-watching. it's a hobby #Text #40303101 #50303101 #2001001 #None #None #None #2001004
    You squinted at every bus like it owed you money. #Text #40303005 #50303005 #2001004 #None #None #None #2001004
* Send her a photo of the board #OptionHidden #40303102 #50303102 #2001001 #None #None #None #2001004
    the bus board #Image #40303027 #0 #2001001 #BusBoard #None #None #2001004
    That photo is perfectly sharp. #Text #40303006 #50303006 #2001004 #None #None #None #2001004
    The board is fine. The 2 was the third bus. #Text #40303007 #50303007 #2001004 #None #None #None #2001004
* the board's blurry. or i am #Text #40303103 #50303103 #2001001 #None #None #None #2001004
    The board was replaced in June. It's you. #Text #40303008 #50303008 #2001004 #None #None #None #2001004
- Blurry eyes can be a lot of things. Most of them are boring. #Text #40303009 #50303009 #2001004 #None #None #None #2001004
Eyes and blood sugar. Both free at my counter. #Text #40303010 #50303010 #2001004 #None #None #None #2001004
* free? what's the catch #Text #40303104 #50303104 #2001001 #None #None #None #2001004
    The catch is that you'd know. #Text #40303011 #50303011 #2001004 #None #None #None #2001004
* it's just screens. i stare at fonts all day #Text #40303105 #50303105 #2001001 #None #None #None #2001004
    You've stared at fonts all day since we were fifteen. This is new. #Text #40303012 #50303012 #2001004 #None #None #None #2001004
* Leave it on read #OptionHidden #40303106 #50303106 #2001001 #None #None #None #2001004
    Read at 23:41. I'm on shift until seven. #Text #40303013 #50303013 #2001004 #None #None #None #2001004
- When can you come? #Text #40303014 #50303014 #2001004 #None #None #None #2001004
* tomorrow. #Text #40303107 #50303107 #2001001 #None #None #None #2001004
    ~ Tomorrows += 1
    ~ RellPromise = true
    Tomorrow. I've written it on the shift board. #Text #40303015 #50303015 #2001004 #None #None #None #2001004
* after the ramen menu. it's due friday #Text #40303108 #50303108 #2001001 #None #None #None #2001004
    Friday, then. I'll remind you on Friday. #Text #40303016 #50303016 #2001004 #None #None #None #2001004
* when Ghost Month's over. your machine is haunted #Text #40303109 #50303109 #2001001 #None #None #None #2001004
    The machine isn't haunted. It just has your drink in it. #Text #40303017 #50303017 #2001004 #None #None #None #2001004
- Unrelated. I read the rabbit comic again on my break. #Text #40303018 #50303018 #2001004 #None #None #None #2001004
All eleven pages. I'd forgotten the rabbit was a night-shift librarian. #Text #40303019 #50303019 #2001004 #None #None #None #2001004
I was sixteen and very dramatic. #Text #40303020 #50303020 #2001004 #None #None #None #2001004
* a night-shift librarian. rell. you drew your own future #Text #40303110 #50303110 #2001001 #None #None #None #2001004
    I noticed. I didn't enjoy noticing. #Text #40303021 #50303021 #2001004 #None #None #None #2001004
* draw page twelve. i'll do the lettering #Text #40303111 #50303111 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    The lettering was the worst part. You fixed it once, in the chemistry lab. #Text #40303022 #50303022 #2001004 #None #None #None #2001004
    I might. Zorbo still doesn't know it exists. #Text #40303023 #50303023 #2001004 #None #None #None #2001004
* i remember that rabbit. it wore a tiny name badge #Text #40303112 #50303112 #2001001 #None #None #None #2001004
    It said "Ask me". Nobody did. #Text #40303024 #50303024 #2001004 #None #None #None #2001004
- { RellPromise:
    I'm on from ten tomorrow night. Tomorrow means tomorrow. #Text #40303025 #50303025 #2001004 #None #None #None #2001004
- else:
    The counter is open all night. That isn't a hint. It's the opening hours. #Text #40303026 #50303026 #2001004 #None #None #None #2001004
}
~ thread_done(4)
-> END

// ---- Snack Council: Pudu at the hall, Zorbo's mock exam, and the vending-machine ranking
=== council_w03 ===
{ TodoWeek03_Wemble:
    GRILL NIGHT RECAP: 14 SKEWRS. PIM ATE 9. I HAVE NEVER BEEN PROUDER 🔥 #Text #40304001 #50304001 #2001003 #None #None #None #2002002
}
{ TodoWeek03_Zorbo:
    ty for studying with me #Text #40304002 #50304002 #2001007 #None #None #None #2002002
    you napped for 3 hours on my civil law book. article 184 is damp now #Text #40304003 #50304003 #2001007 #None #None #None #2002002
}
OK LISTEN #Text #40304004 #50304004 #2001003 #None #None #None #2002002
BIG CLAW IS DOING PUDU TONITE. 40 KG OF OFFRINGS ON ONE TABLE #Text #40304005 #50304005 #2001003 #None #None #None #2002002
the hall's Pudu table #Image #40304006 #0 #2001003 #PuduTable #None #None #2002002
AFTER THE GOOD BROTHERS EAT, WE EAT 🦐 #Text #40304007 #50304007 #2001003 #None #None #None #2002002
bro the ghosts get first pick of the shrimp #Text #40304008 #50304008 #2001007 #None #None #None #2002002
THEY GET THE SMELL. WE GET THE SHRIMP. THAT'S THE DEAL #Text #40304009 #50304009 #2001003 #None #None #None #2002002
can't come anyway. mock exam saturday #Text #40304010 #50304010 #2001007 #None #None #None #2002002
my mom lit incense for my score. the ghosts are invigilating #Text #40304011 #50304011 #2001007 #None #None #None #2002002
You've sat that exam twice. You know more administrative law than the people who wrote it. #Text #40304012 #50304012 #2001004 #None #None #None #2002002
knowing it was never the problem lol #Text #40304013 #50304013 #2001007 #None #None #None #2002002
capybara sleeps #Sticker #40304014 #0 #2001007 #Sticker_CapybaraSleep #None #None #2002002
* skip it. come eat ghost shrimp. the ghosts won't tell #Text #40304101 #50304101 #2001001 #None #None #None #2002002
    my mom would become a ghost on purpose just to haunt me #Text #40304015 #50304015 #2001007 #None #None #None #2002002
* want me to quiz you? flashcards. good fonts #Text #40304102 #50304102 #2001001 #None #None #None #2002002
    ~ Aff_Zorbo += 1
    flashcards with fonts #Text #40304016 #50304016 #2001007 #None #None #None #2002002
    ok that's the nicest thing anyone's said about administrative law #Text #40304017 #50304017 #2001007 #None #None #None #2002002
* you'll pass. third time's the charm #Text #40304103 #50304103 #2001001 #None #None #None #2002002
    bro the second time was supposed to be the charm #Text #40304018 #50304018 #2001007 #None #None #None #2002002
- ok new business before i go back to suffering #Text #40304019 #50304019 #2001007 #None #None #None #2002002
the official moonwell vending machine ranking. 1. the blue one (pim's spouse) #Text #40304020 #50304020 #2001007 #None #None #None #2002002
2. GRAPE. 3. THE CAN COFFEE THAT TASTES LIKE A COIN #Text #40304021 #50304021 #2001003 #None #None #None #2002002
The machine also sells home blood-sugar kits. Nobody ever ranks those. #Text #40304022 #50304022 #2001004 #None #None #None #2002002
pim. your number two. go #Text #40304023 #50304023 #2001007 #None #None #None #2002002
* there is no number two. there is only blue #Text #40304104 #50304104 #2001001 #None #None #None #2002002
    loyal to a vending machine. ghost month is wasted on you #Text #40304024 #50304024 #2001007 #None #None #None #2002002
* the test kit. mysterious. unopened. like me #Text #40304105 #50304105 #2001001 #None #None #None #2002002
    It's NT$150 and it isn't mysterious. The leaflet is taped to the side. #Text #40304025 #50304025 #2001004 #None #None #None #2002002
    rell has a leaflet for everything #Text #40304026 #50304026 #2001007 #None #None #None #2002002
* warm milk tea. the one Ama approves of #Text #40304106 #50304106 #2001001 #None #None #None #2002002
    A FAMILY PERSON. RESPECT 💯 #Text #40304027 #50304027 #2001003 #None #None #None #2002002
- PUDU SHRIMP AT 9. BRING CONTAINERS. THE GHOSTS DON'T DO TAKEAWAY #Text #40304028 #50304028 #2001003 #None #None #None #2002002
~ thread_done(4)
-> END

// ---- Dask and Mib have no thread this week: a short word from each at the week's start (in the
// default flow), warmer after a to-do
=== dask_w03 ===
{ TodoWeek03_Dask:
    Dear Pim, thank you for the canal walk on Wednesday. #Text #40305001 #50305001 #2001005 #None #None #None #2001005
    Distance: 4.1 km. Bridges: 6. Times I checked my work email: 0. That is a personal record. #Text #40305002 #50305002 #2001005 #None #None #None #2001005
- else:
    Dear Pim, the canal walk on Wednesday went ahead with one walker. #Text #40305003 #50305003 #2001005 #None #None #None #2001005
    Distance: 4.1 km. Bridges: 6. Times I checked my work email: 11. I suspect the second walker is what stops that. #Text #40305004 #50305004 #2001005 #None #None #None #2001005
}
->->

=== mib_w03 ===
{ TodoWeek03_Mib:
    the syrup tasting!! you picked the longan one and it's sooo good 🥺 #Text #40306001 #50306001 #2001006 #None #None #None #2001006
    it's going on the menu as Pim's Pick~ in your font!! #Text #40306002 #50306002 #2001006 #None #None #None #2001006
- else:
    the syrup tasting was sooo quiet without you 🥺 #Text #40306003 #50306003 #2001006 #None #None #None #2001006
    i saved you a shot of the longan one~ it's in the fridge with your name on it!! #Text #40306004 #50306004 #2001006 #None #None #None #2001006
}
->->

// ---- Side flows of the newsfeed: the poster poll, the pharmacy's post and the player's poster.
// They go to rooms with no thread this week, so no answer waiting in a room is replaced.
=== zorbo_w03_vote ===
you voted neon on your own poster #Text #40391001 #50391001 #2001007 #None #None #None #2001007
iconic. slightly delusional. iconic #Text #40391002 #50391002 #2001007 #None #None #None #2001007
-> END

=== wemble_w03_vote ===
HAND-DRAWN GANG. WOBBLY IS HONEST 💯 #Text #40392001 #50392001 #2001003 #None #None #None #2001003
-> END

=== mib_w03_like ===
Pim!! you liked the pharmacy's test-kit post~ #Text #40393001 #50393001 #2001006 #None #None #None #2001006
the whole lane can see likes you know 🥺 are you ok or is it a design thing?? #Text #40393002 #50393002 #2001006 #None #None #None #2001006
-> END

=== beno_w03_post ===
bruh your poster is in my class group chat #Text #40394001 #50394001 #2001011 #None #None #None #2001011
they think you're famous. i said only at 2am #Text #40394002 #50394002 #2001011 #None #None #None #2001011
-> END

=== dask_w03_post ===
Dear Pim, I have seen the poster. I counted 23 stars, no two the same size. I assume this is deliberate. #Text #40395001 #50395001 #2001005 #None #None #None #2001005
-> END
