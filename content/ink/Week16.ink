# WeekStart dask_w16
# WeekStart wemble_w16
# WeekStart rell_w16
# WeekStart zorbo_w16
# WeekStart tavo_w16
# WeekStart mib_w16
# Vote3160254 ama_w16_vote
# Post3160100 dad_w16_like
# Post3164100 fong_w16_sign
# Post3164200 beno_w16_photo

// Week 16, 21-27 November 2021: Half Sugar, Full Heart. The count-with-me sign goes up on the
// family stall (or goes up late, if it was put off in week 14: the customer with the husband comes
// back and asks again), signed or not, and Mom posts for the first time; a family photo in front
// of the stall with masks down for three seconds. Dask takes her first day off, Wemble holds a hot
// pot with every ingredient on a board, Rell's zine rabbit wears Pim's hoodie and her goodnight
// comes without a full stop, and Zorbo tells her mother she is not sitting the exam and brings a
// capybara claw machine to the corner by the claw shop. Dask, Wemble and Rell each have a spark at
// Aff 5. Tavo and Mib have a short word: the EP's track 4, and a Tuesday with 41 cups.
// The side flows go to rooms no thread visits this week: Ama's, Dad's, Uncle Fong's and Beno's.
INCLUDE globals.ink

VAR Week = 16
VAR Threads = 0
VAR TodoWeek16_F1 = false
VAR TodoWeek16_F2 = false
VAR TodoWeek16_F3 = false
VAR TodoWeek16_Tavo = false
VAR TodoWeek16_Wemble = false
VAR TodoWeek16_Rell = false
VAR TodoWeek16_Dask = false
VAR TodoWeek16_Mib = false
VAR TodoWeek16_Zorbo = false

-> family_w16

// Each friend the player made time for is a little closer; launch day brings the family closer
// and the sensor-change night counts as looking after yourself.
=== function apply_week_start()
{ TodoWeek16_F1:
    ~ FamilyBond += 1
}
{ TodoWeek16_F2:
    ~ SelfCare += 1
}
{ TodoWeek16_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek16_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek16_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek16_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek16_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek16_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Family: the sign goes up (or at last gets made), the signature, Mom's first post, the photo
=== family_w16 ===
~ apply_week_start()
{ TodoWeek16_F2:
    Sensor-change night. Kitchen table, 22:00. Pim did it in one go. Beno held the torch. #Text #41601001 #51601001 #2001009 #None #None #None #2002001
    i held the torch for 40 seconds. my arm is tired. nobody thanks the torch #Text #41601002 #51601002 #2001011 #None #None #None #2002001
}
{ TodoWeek16_F3:
    pim packed my mock exam snacks. each one has a sticky note with the carbs on it #Text #41601003 #51601003 #2001011 #None #None #None #2002001
    { Achievement_MirrorPost:
        the girl in my class with type 1 asked for your sticky notes. i'm a supplier now. bruh #Text #41601046 #51601046 #2001011 #None #None #None #2002001
    - else:
        nobody in my class has type 1. i'm just very informed now. bruh #Text #41601004 #51601004 #2001011 #None #None #None #2002001
    }
}
Good morning, stay blessed. The north wind is here. Hot douhua season. Jia-pa-bue? #Text #41601005 #51601005 #2001010 #None #None #None #2002001
{ StallMenu:
    -> family_w16_launch
- else:
    -> family_w16_again
}

= family_w16_launch
{ TodoWeek16_F1:
    Launch day!! Pim and Ama at the stall at six o'clock, Mom brought the tape, Ama brought her opinion 🙏🌹 #Text #41601006 #51601006 #2001008 #None #None #None #2002001
}
Pim the sign is laminated two times, Mom laminated the lamination. Rain proof, soup proof, Beno proof 🙏🌹 #Text #41601007 #51601007 #2001008 #None #None #None #2002001
Ladder in the taxi. Parked on the red line. Received. #Text #41601008 #51601008 #2001009 #None #None #None #2002001
Hang it low. Ama's customers are short. #Text #41601009 #51601009 #2001010 #None #None #None #2002001
-> family_w16_sign

= family_w16_again
{ TodoWeek16_F1:
    Launch day!! Mom printed a banner that says NEW. Only there is no sign yet. The banner is waiting 🙏 #Text #41601010 #51601010 #2001008 #None #None #None #2002001
}
Pim the customer lady came back, the one with the husband with the sugar. She brought the husband this time #Text #41601011 #51601011 #2001008 #None #None #None #2002001
He ask how little is an Ama little. Mom said ask my child. Mom is asking my child period 🙏 #Text #41601012 #51601012 #2001008 #None #None #None #2002001
An Ama little is still a good number. #Text #41601013 #51601013 #2001010 #None #None #None #2002001
* tonight. for real. it'll be on the stall before you open #Text #41601101 #51601101 #2001001 #None #None #None #2002001
    ~ StallMenu = true
    done. 2 a.m. it's taped to the fridge so nobody forgets it #Text #41601014 #51601014 #2001001 #None #None #None #2002001
    the peanuts say eight, ama. i didn't even argue #Text #41601015 #51601015 #2001001 #None #None #None #2002001
    Good grandchild. Late is also on time, if the peanuts are correct. #Text #41601016 #51601016 #2001010 #None #None #None #2002001
    -> family_w16_sign
* next week. i promise. write it on the calendar #Text #41601102 #51601102 #2001001 #None #None #None #2002001
    Mom wrote it on the calendar next to the God of Wealth's birthday. Now it is a holy promise 🙏🌹 #Text #41601017 #51601017 #2001008 #None #None #None #2002001
    -> family_w16_nosign
* tell him the truth: nobody knows yet, but i'm counting #Text #41601103 #51601103 #2001001 #None #None #None #2002001
    Mom told him. He laughed and said, the most honest douhua in Tainan. He ate two bowls, half sugar 🙏 #Text #41601018 #51601018 #2001008 #None #None #None #2002001
    Two bowls. Ama did not count. Ama is not the one counting. #Text #41601019 #51601019 #2001010 #None #None #None #2002001
    -> family_w16_nosign

= family_w16_sign
Pim you have to sign it. Every poster has a name. Tavo's poster has the band's name in gold 🙏 #Text #41601020 #51601020 #2001008 #None #None #None #2002001
* by pim, type 1 since september #Text #41601104 #51601104 #2001001 #None #None #None #2002001
    ~ Openness += 1
    the corner of the sign, in marker #Image #41601021 #0 #2001001 #SignCorner #None #None #2002001
    Ama will tell everyone who asks. Ama will also tell people who don't ask. #Text #41601022 #51601022 #2001010 #None #None #None #2002001
* just "pim". the numbers can do the talking #Text #41601105 #51601105 #2001001 #None #None #None #2002001
    OK just Pim. Short, like a film star 🌹 #Text #41601023 #51601023 #2001008 #None #None #None #2002001
* no name. it's the stall's sign, not mine #Text #41601106 #51601106 #2001001 #None #None #None #2002001
    Then Ama signs it. Ama's Douhua. Ama has been signing this stall for 52 years. #Text #41601024 #51601024 #2001010 #None #None #None #2002001
- ~ Achievement_HalfSugar = true
the sign, up on the stall at 6:40 #Image #41601025 #0 #2001008 #StallLaunch #None #None #2002001
Mom will post it. Mom has never posted. Beno show Mom the button #Text #41601026 #51601026 #2001008 #None #None #None #2002001
mom no #Text #41601027 #51601027 #2001011 #None #None #None #2002001
mom has posted #Text #41601028 #51601028 #2001011 #None #None #None #2002001
The lady's husband read the sign for a long time. Then he order half sugar, peanuts, and said thank you to the sign 🙏 #Text #41601029 #51601029 #2001008 #None #None #None #2002001
He said thank you to Ama. Ama was standing next to the sign. #Text #41601030 #51601030 #2001010 #None #None #None #2002001
* that's the whole point. nobody should have to guess alone #Text #41601107 #51601107 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Mom understands now. Before, Mom guessed for you every day. Now Mom reads 🙏 #Text #41601031 #51601031 #2001008 #None #None #None #2002001
* did he thank the peanuts too. they worked hard #Text #41601108 #51601108 #2001001 #None #None #None #2002001
    The peanuts are eight. They know what they did. #Text #41601032 #51601032 #2001010 #None #None #None #2002001
* ❤️ #Text #41601109 #51601109 #2001001 #None #None #None #2002001
    Pim sent a heart in the group. Beno take a screenshot for Mom #Text #41601033 #51601033 #2001008 #None #None #None #2002001
    taken. it's my wallpaper now. just kidding. it is #Text #41601034 #51601034 #2001011 #None #None #None #2002001
- -> family_w16_photo

= family_w16_nosign
Then this week the sign is still Ama's hand. Ama's hand is very experienced. #Text #41601035 #51601035 #2001010 #None #None #None #2002001
-> family_w16_photo

= family_w16_photo
ok family photo. ama's orders. in front of the stall. masks down for three seconds only #Text #41601036 #51601036 #2001011 #None #None #None #2002001
Three seconds. I will be in the taxi in four. OK. #Text #41601037 #51601037 #2001009 #None #None #None #2002001
everyone in front of the stall, masks in hand #Image #41601038 #0 #2001011 #FamilyPhoto #None #None #2002001
Ama's eyes are closed. Ama was looking at the douhua with her heart. #Text #41601039 #51601039 #2001010 #None #None #None #2002001
* ama's eyes are closed in all fourteen photos #Text #41601110 #51601110 #2001001 #None #None #None #2002001
    Ama blinks when she is happy. Take fourteen more. #Text #41601040 #51601040 #2001010 #None #None #None #2002001
* i like this one. everyone's in it #Text #41601111 #51601111 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Mom will print it for the wall, next to the God of Wealth. He can move over 🙏🌹 #Text #41601041 #51601041 #2001008 #None #None #None #2002001
* Save it to favourites #OptionHidden #41601112 #51601112 #2001001 #None #None #None #2002001
    you hearted it. i saw the little heart. you're so soft #Text #41601042 #51601042 #2001011 #None #None #None #2002001
- post it. you never post us. you post menus #Text #41601043 #51601043 #2001011 #None #None #None #2002001
Beno has his mock exam on Thursday. Everybody quiet in the group after ten o'clock 🙏 #Text #41601044 #51601044 #2001008 #None #None #None #2002001
thanks mom. announced at 23:10 to five people #Text #41601045 #51601045 #2001011 #None #None #None #2002001
~ thread_done(7)
-> END

// ---- Dask: the first day off, Friday 26 November, and the spontaneous column
=== dask_w16 ===
{ TodoWeek16_Dask:
    Friday, 09:00. You were at my door at 09:00. I had not planned for you. That was the plan. #Text #41602001 #51602001 #2001005 #None #None #None #2001005
- else:
    Day off, Friday 26 November. Report follows. #Text #41602002 #51602002 #2001005 #None #None #None #2001005
}
1. 09:00 Woke without an alarm. 2. 09:01 Woke properly. 3. 09:02 Felt guilty. The guilt lasted until approximately 11:40. #Text #41602003 #51602003 #2001005 #None #None #None #2001005
I sat by the canal. I did not bring the laptop. I brought the laptop charger, out of habit. It charged nothing all day. #Text #41602004 #51602004 #2001005 #None #None #None #2001005
the canal bench, one coffee, one empty page #Image #41602005 #0 #2001005 #DayOff #None #None #2001005
My father called at 10:15. I let it ring. It rang for 38 seconds. I counted, which I suppose is work. #Text #41602006 #51602006 #2001005 #None #None #None #2001005
* 38 seconds of freedom. frame it #Text #41602101 #51602101 #2001001 #None #None #None #2001005
    It is framed. Column A, row 1: "38 s". The rest of the sheet is empty and it looks magnificent. #Text #41602007 #51602007 #2001005 #None #None #None #2001005
* how did it feel, not picking up #Text #41602102 #51602102 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    Like missing a step in the dark. Then the step was there. #Text #41602008 #51602008 #2001005 #None #None #None #2001005
    I drank my coffee. Nobody came to take the day back. #Text #41602009 #51602009 #2001005 #None #None #None #2001005
* did you call him back #Text #41602103 #51602103 #2001001 #None #None #None #2001005
    At 17:00. I said, "I was busy doing nothing." He said nothing is not a thing. #Text #41602010 #51602010 #2001005 #None #None #None #2001005
    It is a thing. I did it for eight hours. #Text #41602011 #51602011 #2001005 #None #None #None #2001005
- There was one unplanned event. #Text #41602012 #51602012 #2001005 #None #None #None #2001005
A stranger's dog sat on my foot for twenty-two minutes. I did not move. It was the best twenty-two minutes of the quarter. #Text #41602013 #51602013 #2001005 #None #None #None #2001005
The plan had a spontaneous column. It is still empty. What goes in it? #Text #41602014 #51602014 #2001005 #None #None #None #2001005
* { Aff_Dask >= 5 } next day off, put me in it. no time stamp #Text #41602104 #51602104 #2001001 #None #None #None #2001005
    ~ Spark_Dask = true
    Entered. No time stamp. The cell looks wrong, and I keep looking at it. #Text #41602015 #51602015 #2001005 #None #None #None #2001005
    I will say something without numbering it. The best part of Friday was 15:20. A dog yawned, I laughed out loud, and the first thing I wanted was to tell you. #Text #41602016 #51602016 #2001005 #None #None #None #2001005
    I would like the next one to have you in it. On purpose. #Text #41602017 #51602017 #2001005 #None #None #None #2001005
* leave it empty. empty is the whole point #Text #41602105 #51602105 #2001001 #None #None #None #2001005
    Understood. It is the hardest cell in the sheet. I am leaving it alone, which is also hard. #Text #41602018 #51602018 #2001005 #None #None #None #2001005
* put "dog" in it #Text #41602106 #51602106 #2001001 #None #None #None #2001005
    "Dog." Entered, provisionally. I cannot guarantee the dog. #Text #41602019 #51602019 #2001005 #None #None #None #2001005
- My father's party is next week. I am going. I am also going to say one thing to him that is not "Noted." #Text #41602020 #51602020 #2001005 #None #None #None #2001005
This week's emoji is 🌿. I looked it up. It means nothing in particular. That is why I chose it. #Text #41602021 #51602021 #2001005 #None #None #None #2001005
~ thread_done(7)
-> END

// ---- Wemble: hot pot at the hall after closing, every ingredient on the board
=== wemble_w16 ===
{ TodoWeek16_Wemble:
    HOT POT PREP RECAP: YOU CAME EARLY TO CHOP. YOU CUT THE CABAGE LIKE A DESIGNER. EVERY PIECE THE SAME SIZE. WHO TAUGHT YOU THAT #Text #41603001 #51603001 #2001003 #None #None #None #2001003
}
OK LISTEN #Text #41603002 #51603002 #2001003 #None #None #None #2001003
HOT POT AT THE HALL. TONIGHT. AFTER CLOSING. THE SHRIMP TANK IS THE VIEW 🦐 #Text #41603003 #51603003 #2001003 #None #None #None #2001003
I MADE A BOARD. EVERY INGREDIANT HAS ITS CARBS. EXCEPT THE FISH BALLS. THE FISH BALLS ARE A MYSTERY #Text #41603004 #51603004 #2001003 #None #None #None #2001003
SO I CALLED THE FISH BALL FACTORY. THEY SAID "WHO IS THIS" #Text #41603005 #51603005 #2001003 #None #None #None #2001003
* the fish ball factory knows your name now. legend #Text #41603101 #51603101 #2001001 #None #None #None #2001003
    THEY HUNG UP. I CALLED BACK. 4 G A BALL. SCIENCE NEVER SLEEPS 🔥 #Text #41603006 #51603006 #2001003 #None #None #None #2001003
* you don't have to count everything for me, you know #Text #41603102 #51603102 #2001001 #None #None #None #2001003
    ~ Aff_Wemble += 1
    I KNOW. I LIKE IT. COUNTING IS HOW I SAY COME EAT #Text #41603007 #51603007 #2001003 #None #None #None #2001003
    MY MOM SAYS "EAT MORE". I SAY "EAT THIS MUCH, HERE'S WHY". SAME LOVE. MORE NUMBERS #Text #41603008 #51603008 #2001003 #None #None #None #2001003
* Leave it on read #OptionHidden #41603103 #51603103 #2001001 #None #None #None #2001003
    READ 21:14. I AM TAKING THIS AS A YES. I TAKE EVERYTHING AS A YES #Text #41603009 #51603009 #2001003 #None #None #None #2001003
- 🍲 #Text #41603010 #51603010 #2001003 #None #None #None #2001003
the pot, the board, the tank behind it #Image #41603011 #0 #2001003 #HotPot #None #None #2001003
ZORBO ATE SIX FISH BALLS AND SAID THEY WERE FOR RESEARCH. MIB BROUGHT CUPS THAT DON'T LEAK. ONE LEAKED #Text #41603012 #51603012 #2001003 #None #None #None #2001003
CAN I SAY A THING. UNCLE ATE THREE BOWLS AND SAID THE HALL SHOULD DO HOT POT NIGHTS ALL WINTER. WITH THE BOARD #Text #41603013 #51603013 #2001003 #None #None #None #2001003
HE SAID "YOUR IDEA" LIKE IT WAS NORMAL. LIKE I HAVE IDEAS. I HAVE IDEAS!!! #Text #41603014 #51603014 #2001003 #None #None #None #2001003
* { Aff_Wemble >= 5 } save me the seat by the tank every hot pot night. just you and me #Text #41603104 #51603104 #2001001 #None #None #None #2001003
    ~ Spark_Wemble = true
    JUST YOU AND ME #Text #41603015 #51603015 #2001003 #None #None #None #2001003
    i read that four times #Text #41603016 #51603016 #2001003 #None #None #None #2001003
    SORRY. CAPS LOCK FELL OFF. THE SEAT IS YOURS. I'M WRITING YOUR NAME ON IT. IN SHRIMP #Text #41603017 #51603017 #2001003 #None #None #None #2001003
* your idea. say it again, louder #Text #41603105 #51603105 #2001001 #None #None #None #2001003
    MY IDEA!!! THE SHRIMP HEARD IT. THE FISH BALL FACTORY IS GOING TO HEAR IT #Text #41603018 #51603018 #2001003 #None #None #None #2001003
* does the board have a line for your feelings #Text #41603106 #51603106 #2001001 #None #None #None #2001003
    ZERO CARBS. VERY FILLING. UNCLE SAYS I HAVE TOO MANY OF THEM. I SAY THEY'RE FREE #Text #41603019 #51603019 #2001003 #None #None #None #2001003
- NEXT HOT POT FRIDAY. RICE IS 150 G. I DIDN'T WEIGH IT. I JUST KNOW NOW. THAT'S WORSE #Text #41603020 #51603020 #2001003 #None #None #None #2001003
~ thread_done(7)
-> END

// ---- Rell: the zine's test copy, the rabbit in the hoodie, and a goodnight without a full stop
=== rell_w16 ===
{ TodoWeek16_Rell:
    Thank you for Thursday. Tavo's copy shop at 3 a.m., after hours, forty pages, two hundred staples. You held the stapler like a pen. #Text #41604001 #51604001 #2001004 #None #None #None #2001004
}
The test copy of the zine is printed. Forty pages. Page twenty-two is the one I need you to see. #Text #41604002 #51604002 #2001004 #None #None #None #2001004
Please look at it before you say anything. #Text #41604003 #51604003 #2001004 #None #None #None #2001004
page twenty-two, the rabbit in the grey hoodie #Image #41604004 #0 #2001004 #RabbitHoodie #None #None #2001004
The sleeves are too long. The cuff is the way you wear it. The rabbit buys the blue drink at 2 a.m., and the pharmacist rabbit pretends not to watch. #Text #41604005 #51604005 #2001004 #None #None #None #2001004
* the rabbit has my exact slouch. i'm suing #Text #41604101 #51604101 #2001001 #None #None #None #2001004
    You can't sue a rabbit. I checked. #Text #41604006 #51604006 #2001004 #None #None #None #2001004
* it's beautiful. you're drawing again #Text #41604102 #51604102 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    I am. Forty pages. I don't know what I was doing for the six years before this. #Text #41604007 #51604007 #2001004 #None #None #None #2001004
    Counting other people's pills, mostly. #Text #41604008 #51604008 #2001004 #None #None #None #2001004
* why does the pharmacist rabbit pretend #Text #41604103 #51604103 #2001001 #None #None #None #2001004
    Because if she watched openly, the other rabbit would stop coming. #Text #41604009 #51604009 #2001004 #None #None #None #2001004
    That's the whole comic. It took me forty pages to say it. #Text #41604010 #51604010 #2001004 #None #None #None #2001004
- Can I tell you something I worked out while stapling? #Text #41604011 #51604011 #2001004 #None #None #None #2001004
I don't want to be the responsible one at every table. #Text #41604012 #51604012 #2001004 #None #None #None #2001004
I want to be at the table. #Text #41604013 #51604013 #2001004 #None #None #None #2001004
* { Aff_Rell >= 5 } then sit at mine. not as my pharmacist #Text #41604104 #51604104 #2001001 #None #None #None #2001004
    ~ Spark_Rell = true
    I don't want to be your pharmacist. #Text #41604014 #51604014 #2001004 #None #None #None #2001004
    I want to be your Saturday. #Text #41604015 #51604015 #2001004 #None #None #None #2001004
    That was the rehearsed part. I rehearsed it for a week. I'm going to stop typing now. #Text #41604016 #51604016 #2001004 #None #None #None #2001004
* you're at my table. you have been since august #Text #41604105 #51604105 #2001001 #None #None #None #2001004
    I know. I was at it with a first-aid kit. I'd like to come without one. #Text #41604017 #51604017 #2001004 #None #None #None #2001004
* the table has snacks. that's my whole pitch #Text #41604106 #51604106 #2001001 #None #None #None #2001004
    Accepted. I will bring nothing. Not even the glucose tablets. That was a lie, I'll bring them. #Text #41604018 #51604018 #2001004 #None #None #None #2001004
- The zine goes to the market in December. Your name is in the thanks, spelled right. #Text #41604019 #51604019 #2001004 #None #None #None #2001004
goodnight pim #Text #41604020 #51604020 #2001004 #None #None #None #2001004
* rell. your full stop #Text #41604107 #51604107 #2001001 #None #None #None #2001004
    I saw #Text #41604021 #51604021 #2001004 #None #None #None #2001004
    I'm leaving it #Text #41604022 #51604022 #2001004 #None #None #None #2001004
* goodnight rell #Text #41604108 #51604108 #2001001 #None #None #None #2001004
    🐇 #Text #41604023 #51604023 #2001004 #None #None #None #2001004
    no full stop on that either. you noticed #Text #41604024 #51604024 #2001004 #None #None #None #2001004
* Take a screenshot #OptionHidden #41604109 #51604109 #2001001 #None #None #None #2001004
    You went quiet #Text #41604025 #51604025 #2001004 #None #None #None #2001004
    You took a screenshot, didn't you #Text #41604026 #51604026 #2001004 #None #None #None #2001004
- ~ thread_done(7)
-> END

// ---- Zorbo: she tells her mother she is not sitting the exam, and the machine arrives
=== zorbo_w16 ===
{ TodoWeek16_Zorbo:
    capybara corner recap: the machine weighs 140 kg. i carried the machine. you carried the power cable. it still counts #Text #41605001 #51605001 #2001007 #None #None #None #2001007
}
{ ZorboFight == 2:
    not talking to you. except about this #Text #41605002 #51605002 #2001007 #None #None #None #2001007
- else:
    bro #Text #41605003 #51605003 #2001007 #None #None #None #2001007
}
i did it #Text #41605004 #51605004 #2001007 #None #None #None #2001007
i told my mom i'm not sitting the exam in march #Text #41605005 #51605005 #2001007 #None #None #None #2001007
she said nothing for four minutes. i timed it. dask would be proud #Text #41605006 #51605006 #2001007 #None #None #None #2001007
then she asked how much the machine costs #Text #41605007 #51605007 #2001007 #None #None #None #2001007
* and?? AND?? #Text #41605101 #51605101 #2001001 #None #None #None #2001007
    i said 38k. she said "that's less than the cram school" #Text #41605008 #51605008 #2001007 #None #None #None #2001007
    bro. BRO. asdfghjk #Text #41605009 #51605009 #2001007 #None #None #None #2001007
* i'm proud of you. for real #Text #41605102 #51605102 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    don't. i'm at the claw shop. there are children here. they'll see me cry #Text #41605010 #51605010 #2001007 #None #None #None #2001007
    too late. a child gave me a tissue. i'm ruined #Text #41605011 #51605011 #2001007 #None #None #None #2001007
* did she cry #Text #41605103 #51605103 #2001001 #None #None #None #2001007
    she cried. i cried. the cat left the room. the cat is a coward #Text #41605012 #51605012 #2001007 #None #None #None #2001007
- the machine came today. soft opening saturday, grand opening next week. mib taught me "soft opening" #Text #41605013 #51605013 #2001007 #None #None #None #2001007
the capybara corner, plugged in #Image #41605014 #0 #2001007 #CapybaraCorner #None #None #2001007
capybara in a bath #Sticker #41605015 #0 #2001007 #Sticker_CapybaraSleep #None #None #2001007
{ StallMenu:
    you do signs now. your mom told the whole lane. i need one #Text #41605016 #51605016 #2001007 #None #None #None #2001007
- else:
    i need a sign for the glass. you owe me a sign. i'm calling it in #Text #41605017 #51605017 #2001007 #None #None #None #2001007
}
* capybara corner. est. 2021. no exams allowed #Text #41605104 #51605104 #2001001 #None #None #None #2001007
    NO EXAMS ALLOWED. in gold. on the glass. my mom can read it from the bus #Text #41605018 #51605018 #2001007 #None #None #None #2001007
* it should just say: zorbo's #Text #41605105 #51605105 #2001001 #None #None #None #2001007
    zorbo's #Text #41605019 #51605019 #2001007 #None #None #None #2001007
    bro my name on a thing. not at the top of an answer sheet. on a THING #Text #41605020 #51605020 #2001007 #None #None #None #2001007
* a sign costs two free plays #Text #41605106 #51605106 #2001001 #None #None #None #2001007
    deal. you'll lose both. the claw is weak on purpose. that's called business #Text #41605021 #51605021 #2001007 #None #None #None #2001007
- { ZorboFight == 2:
    this doesn't mean we're fine. it means you're the first person i told after my mom #Text #41605022 #51605022 #2001007 #None #None #None #2001007
- else:
    you're the first person i told after my mom. obviously. she doesn't count, she was in the room #Text #41605023 #51605023 #2001007 #None #None #None #2001007
}
ok bye. going to stare at my machine like it's a baby #Text #41605024 #51605024 #2001007 #None #None #None #2001007
~ thread_done(7)
-> END

// ---- Tavo: the EP is finished, track 4 has no name, Pier 9 in twelve days
=== tavo_w16 ===
{ TodoWeek16_Tavo:
    the listening party~ #Text #41606001 #51606001 #2001002 #None #None #None #2001002
    you were on time. the band was late. i was early #Text #41606002 #51606002 #2001002 #None #None #None #2001002
    nobody believes me. you're my witness #Text #41606003 #51606003 #2001002 #None #None #None #2001002
}
pim #Text #41606004 #51606004 #2001002 #None #None #None #2001002
the ep is done. five songs. mixed. the drummer cried, he says it was the cold #Text #41606005 #51606005 #2001002 #None #None #None #2001002
{ HospitalText == 1:
    track 4 is still called 7b on the demo. the band says a ward isn't a name~ #Text #41606016 #51606016 #2001002 #None #None #None #2001002
- else:
    track 4 doesn't have a name yet #Text #41606006 #51606006 #2001002 #None #None #None #2001002
}
{ Spark_Tavo:
    you're in the chorus. the bassist asked who it's about. i said the weather #Text #41606007 #51606007 #2001002 #None #None #None #2001002
}
* name it after the machine #Text #41606101 #51606101 #2001001 #None #None #None #2001002
    blue machine's already a song. the b-side. the town can vote it into the encore~ #Text #41606008 #51606008 #2001002 #None #None #None #2001002
    track 4 wants a smaller name. a number maybe. i'll know it when it wakes up #Text #41606009 #51606009 #2001002 #None #None #None #2001002
* i'll be at pier 9. if i'm tired i'll tell you #Text #41606102 #51606102 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    tell me and i'll still save the seat #Text #41606010 #51606010 #2001002 #None #None #None #2001002
    tired is allowed at pier 9. i wrote it on the setlist under 15 and 15 🎧 #Text #41606011 #51606011 #2001002 #None #None #None #2001002
* Say nothing #OptionHidden #41606103 #51606103 #2001001 #None #None #None #2001002
    ok you're asleep #Text #41606012 #51606012 #2001002 #None #None #None #2001002
    track 4 is also asleep. we'll name it when it wakes up #Text #41606013 #51606013 #2001002 #None #None #None #2001002
- also. rell printed her zine at my copy shop at 3am #Text #41606014 #51606014 #2001002 #None #None #None #2001002
i didn't read it. i read it. the rabbit's hoodie is your hoodie~ #Text #41606015 #51606015 #2001002 #None #None #None #2001002
~ thread_done(7)
-> END

// ---- Mib: the second week of the relaunch, 41 cups on a Tuesday
=== mib_w16 ===
{ TodoWeek16_Mib:
    relaunch week two!! you sat at the corner table all afternoon and three people asked you about the carb column like you're famous~ #Text #41607001 #51607001 #2001006 #None #None #None #2001006
}
pim sooo #Text #41607002 #51607002 #2001006 #None #None #None #2001006
41 cups on tuesday. last month it was 14 #Text #41607003 #51607003 #2001006 #None #None #None #2001006
i only counted once. i didn't need to count twice~ #Text #41607004 #51607004 #2001006 #None #None #None #2001006
{ Spark_Mib:
    also i haven't washed the second cup. the one you drank from. is that weird. don't answer 🥺 #Text #41607005 #51607005 #2001006 #None #None #None #2001006
}
* 41. tidecup makes it to january #Text #41607101 #51607101 #2001001 #None #None #None #2001006
    january!! and february, if the beans behave ☕✨ #Text #41607006 #51607006 #2001006 #None #None #None #2001006
* did you eat a real dinner, or broken cookies #Text #41607102 #51607102 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    broken cookies AND a bento. you noticed the cookies thing. nobody notices the cookies thing #Text #41607007 #51607007 #2001006 #None #None #None #2001006
* i want a cut. one free latte a day #Text #41607103 #51607103 #2001001 #None #None #None #2001006
    you already get one free latte a day!! that IS the cut~ #Text #41607008 #51607008 #2001006 #None #None #None #2001006
- ok back to the wheel. cup number 31. it's going to hold water or i'm going to call it a vase #Text #41607009 #51607009 #2001006 #None #None #None #2001006
~ thread_done(7)
-> END

// ---- Side flow of the douhua poll: "Ama decides". Ama's own chat has no thread this week.
=== ama_w16_vote ===
You let Ama decide. Correct. Hot. Ginger syrup. Always hot after the north wind. #Text #41691001 #51691001 #2001010 #None #None #None #2001010
{ StallMenu:
    Half sugar. Ama read the sign. Ama reads everything her grandchild writes. #Text #41691002 #51691002 #2001010 #None #None #None #2001010
- else:
    Ama's hand decides the sugar. Ama's hand went to school for 52 years. #Text #41691003 #51691003 #2001010 #None #None #None #2001010
}
-> END

// ---- Side flow of Mom's first post: Dad's chat has no thread this week.
=== dad_w16_like ===
Mom posted. I liked it first. Before Beno. #Text #41692001 #51692001 #2001009 #None #None #None #2001009
* dad. you have a feed? #Text #41692101 #51692101 #2001001 #None #None #None #2001009
    Since 2019. Four posts. All the taxi. Received. #Text #41692002 #51692002 #2001009 #None #None #None #2001009
* first like. that's a record #Text #41692102 #51692102 #2001001 #None #None #None #2001009
    Red light at Ximen Road. 40 seconds. Enough. #Text #41692003 #51692003 #2001009 #None #None #None #2001009
- -> END

// ---- Side flow of the player's sign post: Uncle Fong's chat has no thread this week.
=== fong_w16_sign ===
Saw the sign. 31 years, nobody ever counted for me at a douhua stall. 👍 #Text #41693001 #51693001 #2001012 #None #None #None #2001012
Now somebody does. I'm bringing the whole Crew on Sunday. After the 10 km. 👍 #Text #41693002 #51693002 #2001012 #None #None #None #2001012
* come hungry. ama's peanuts are eight #Text #41693101 #51693101 #2001001 #None #None #None #2001012
    Eight. Written on my arm. Ting says that's not how arms work. 💪 #Text #41693003 #51693003 #2001012 #None #None #None #2001012
* you ran 10 km and want douhua. respect #Text #41693102 #51693102 #2001001 #None #None #None #2001012
    10 km, one bowl, half sugar. That is the whole training plan. 👍 #Text #41693004 #51693004 #2001012 #None #None #None #2001012
- -> END

// ---- Side flow of the player's family-photo post: Beno's chat has no thread this week.
=== beno_w16_photo ===
you actually posted us #Text #41694001 #51694001 #2001011 #None #None #None #2001011
ama made it her lock screen. she doesn't know how she did it. nobody can undo it #Text #41694002 #51694002 #2001011 #None #None #None #2001011
* you took it. you're in the credits #Text #41694101 #51694101 #2001001 #None #None #None #2001011
    put me in the credits as "the tall one". not "beno". the tall one #Text #41694003 #51694003 #2001011 #None #None #None #2001011
* study. it's a mock exam week #Text #41694102 #51694102 #2001001 #None #None #None #2001011
    i am studying. this is my break. my break is checking who liked it. 83 people bruh #Text #41694004 #51694004 #2001011 #None #None #None #2001011
- -> END
